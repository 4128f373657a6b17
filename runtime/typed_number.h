#pragma once

#include "platform/controls.h"
#include "runtime/session.h"

namespace runtime {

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
