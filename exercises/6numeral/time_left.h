#pragma once

#include "exercises/6numeral/parameters.h"
#include "runtime/form/exercise_form.h"
#include "runtime/parts/countdown.h"

namespace numeral {

/// Seconds are shown once a third of the limit has passed, in whole seconds.
inline runtime::CountdownRule countdownRule(double limit) {
    if (limit <= 0) return {};
    return {.hiddenPart = 1.0 / 3, .end = runtime::CountdownRule::End::AtTick, .earlyBy = 0};
}

/// The line of the seconds left, across the foot of the screen.
inline platform::Look timeLeftLook(const runtime::ExerciseForm& form) {
    return form.scaled({.bounds = {0, 460, 640, 25},
                        .text = form.session().texts.secondsLeftText,
                        .font = {.pointSize = 12},
                        .textColour = form.colour(Slot::Text),
                        .align = platform::Alignment::Centre});
}

}  // namespace numeral
