#include "runtime/run/keys.h"

#include "base/text.h"
#include "runtime/run/texts.h"

namespace runtime {
namespace {

// The settings name the hot key by its place on a PC keyboard.
std::optional<int> scanCode(int keyCode) {
    switch (keyCode) {
        case 'C':
            return 46;
        case 'X':
            return 45;
        case 'Q':
            return 16;
        case platform::key::escape:
            return 1;
        case platform::key::backspace:
            return 14;
        case platform::key::del:
            return 83;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool isCancelKey(const formats::VvorSettings& settings, const platform::KeyEvent& key) {
    const bool modifierHeld = (settings.cancelKeyModifier == formats::VvorSettings::altModifier && key.held.alt) ||
                              (settings.cancelKeyModifier == formats::VvorSettings::controlModifier && key.held.ctrl);
    return modifierHeld && scanCode(key.code) == settings.cancelKeyScanCode;
}

std::optional<bool> yesOrNo(const Session& session, int keyCode) {
    if (keyCode == keyOf(session.texts.yesWord)) return true;
    if (keyCode == keyOf(session.texts.noWord)) return false;
    return std::nullopt;
}

std::string answerLetter(const Session& session, bool yes) {
    return base::toUtf8(yes ? session.texts.yesKey() : session.texts.noKey());
}

}  // namespace runtime
