#pragma once

#include <functional>

#include "platform/controls.h"
#include "runtime/session.h"

namespace runtime {

/// Lets a box take only Backspace and the allowed characters. Anything else sounds the warning, and Enter calls
/// `onEnter`.
void acceptOnly(platform::TextBox& box, const Session& session, std::function<bool(char32_t)> allowed,
                std::function<void()> onEnter);

/// Lets a box take only the letters A to Z, umlauts, digits and blanks behind the first character. Anything else sounds
/// the warning, and Enter calls `onEnter`.
void acceptWords(platform::TextBox& box, const Session& session, std::function<void()> onEnter);
/// The same for digits alone.
void acceptDigits(platform::TextBox& box, const Session& session, std::function<void()> onEnter);

}  // namespace runtime
