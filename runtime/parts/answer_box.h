#pragma once

#include <functional>

#include "platform/controls.h"
#include "runtime/run/session.h"

/// What the client may type into a text box.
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

/// Has a box enter every typed or pasted character as the code page will store it: itself where the page holds it, else
/// its base letter or named sign ("Ł" as "L", "€" as "EUR"), so that the box shows what will be stored. A character
/// without a stored form sounds the warning.
void enterAsStored(platform::TextBox& box, const Session& session);

/// What an answer box takes besides digits and a leading minus sign.
struct NumberStyle {
    /// Places behind a decimal point or comma.
    int decimals = 0;
    /// The slash and the blank, as in "1 1/2".
    bool fractions = false;
};

/// Lets a box take only a well-formed number. Anything else sounds the warning; Enter is left to the form.
void acceptNumbers(platform::TextBox& box, const Session& session, const NumberStyle& style);

}  // namespace runtime
