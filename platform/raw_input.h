#pragma once

#include <string>

#include "platform/input.h"

namespace platform {

/// Something the user did, as the window or the test player puts it into the event queue.
struct RawInput {
    /// Text is typing without a key of its own: the outcome of a dead key or an input method.
    enum class Kind {
        KeyDown,
        KeyUp,
        Text,
        MouseDown,
        DoubleClick,
        MouseUp,
        MouseMove,
        Wheel,
        CloseRequest,
        FocusLost
    };

    Kind kind = Kind::KeyDown;
    int key = 0;
    std::u32string text;
    Modifiers held;
    Point position;  ///< in screen pixels
    MouseButton button = MouseButton::None;
    int wheelDelta = 0;
    double time = 0;
};

}  // namespace platform
