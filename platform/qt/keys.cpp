#include "platform/qt/keys.h"

#include <QKeyEvent>
#include <span>

namespace platform::qt {
namespace {

struct KeyPair {
    Qt::Key toolkit;
    int number;
};

constexpr KeyPair namedKeys[] = {
    {Qt::Key_Backspace, key::backspace}, {Qt::Key_Tab, key::tab},           {Qt::Key_Backtab, key::tab},
    {Qt::Key_Return, key::enter},        {Qt::Key_Enter, key::enter},       {Qt::Key_Shift, key::shift},
    {Qt::Key_Control, key::ctrl},        {Qt::Key_Alt, key::alt},           {Qt::Key_Pause, key::pause},
    {Qt::Key_CapsLock, key::capsLock},   {Qt::Key_Escape, key::escape},     {Qt::Key_Space, key::space},
    {Qt::Key_PageUp, key::pageUp},       {Qt::Key_PageDown, key::pageDown}, {Qt::Key_End, key::end},
    {Qt::Key_Home, key::home},           {Qt::Key_Left, key::left},         {Qt::Key_Up, key::up},
    {Qt::Key_Right, key::right},         {Qt::Key_Down, key::down},         {Qt::Key_Insert, key::insert},
    {Qt::Key_Delete, key::del},          {Qt::Key_Plus, key::plus},         {Qt::Key_Equal, key::plus},
    {Qt::Key_Comma, key::comma},         {Qt::Key_Minus, key::minus},       {Qt::Key_Underscore, key::minus},
    {Qt::Key_Period, key::period},
};

constexpr KeyPair padKeys[] = {
    {Qt::Key_Asterisk, key::padTimes}, {Qt::Key_Plus, key::padPlus},   {Qt::Key_Minus, key::padMinus},
    {Qt::Key_Period, key::padPoint},   {Qt::Key_Comma, key::padPoint}, {Qt::Key_Slash, key::padDivide},
};

int lookUp(std::span<const KeyPair> table, int toolkitKey) {
    for (const KeyPair& pair : table) {
        if (pair.toolkit == toolkitKey) return pair.number;
    }
    return 0;
}

bool isDigit(int code) {
    return code >= '0' && code <= '9';
}
bool isLetter(int code) {
    return code >= 'A' && code <= 'Z';
}

}  // namespace

int virtualKey(const QKeyEvent& event) {
    const int code = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        if (isDigit(code)) return key::pad0 + code - '0';
        if (const int number = lookUp(padKeys, code)) return number;
    }
    // A key of the digit row keeps its number whatever sign it gives; X numbers those keys 10 to 19.
    const int scanCode = static_cast<int>(event.nativeScanCode());
    if (scanCode >= 10 && scanCode <= 19) return '0' + (scanCode - 9) % 10;
    if (isDigit(code) || isLetter(code)) return code;
    if (code >= Qt::Key_F1 && code <= Qt::Key_F12) return key::f1 + code - Qt::Key_F1;
    const int number = lookUp(namedKeys, code);
    return number != 0 ? number : key::other;
}

int toQtKey(int key) {
    if (isDigit(key) || isLetter(key)) return key;
    for (const KeyPair& pair : namedKeys) {
        if (pair.number == key) return pair.toolkit;
    }
    return Qt::Key_unknown;
}

Modifiers toModifiers(Qt::KeyboardModifiers modifiers) {
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

Qt::KeyboardModifiers toQtModifiers(Modifiers held) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, held.shift);
    modifiers.setFlag(Qt::ControlModifier, held.ctrl);
    modifiers.setFlag(Qt::AltModifier, held.alt);
    return modifiers;
}

}  // namespace platform::qt
