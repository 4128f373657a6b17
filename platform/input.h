#pragma once

#include <string>

#include "platform/geometry.h"

namespace platform {

/// Virtual-key numbers, as the data files store them. Letters and digits are their capitals' codes: 'A', '7'.
namespace key {
constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, ctrl = 17, alt = 18, pause = 19, capsLock = 20;
constexpr int escape = 27, space = 32, pageUp = 33, pageDown = 34, end = 35, home = 36;
constexpr int left = 37, up = 38, right = 39, down = 40, insert = 45, del = 46;
constexpr int pad0 = 96, pad9 = 105, padTimes = 106, padPlus = 107, padMinus = 109, padPoint = 110, padDivide = 111;
constexpr int f1 = 112, f2 = 113, f3 = 114, f4 = 115, f5 = 116, f6 = 117, f7 = 118, f8 = 119, f9 = 120, f10 = 121;
constexpr int f11 = 122, f12 = 123, plus = 187, comma = 188, minus = 189, period = 190;
/// Any key that has no number of its own, such as an accented letter.
constexpr int other = 255;
}  // namespace key

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

/// A key going down or coming up. A held key repeats its key-down without key-ups in between.
struct KeyEvent {
    int code = 0;
    Modifiers held;
    bool repeat = false;
    bool swallowed = false;

    /// Keeps the key from the focused control; a swallowed key-down gives no character.
    void swallow() { swallowed = true; }
};

/// A typed or pasted character; Enter, Backspace, Tab and Esc give 13, 8, 9 and 27. A handler may replace it, by
/// another character or, with replaceBy(), by several ("EUR" for "€").
struct CharEvent {
    char32_t character = 0;
    bool swallowed = false;
    /// Typed in place of the character when not empty.
    std::u32string replacement;

    void swallow() { swallowed = true; }
    void replaceBy(std::u32string text) {
        if (text.size() == 1) return void(character = text.front());
        if (text.empty()) return swallow();
        character = text.front();
        replacement = std::move(text);
    }
};

enum class MouseButton { None, Left, Right, Middle };

struct MouseEvent {
    Point position;                          ///< in the form's pixels, also for a control's handlers
    MouseButton button = MouseButton::None;  ///< for a move: the button held, if any
    Modifiers held;
};

/// When the key or click now being handled arrived, on the clock of now(). In a timer's handler: now().
double inputTime();

}  // namespace platform
