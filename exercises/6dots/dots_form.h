#pragma once

#include "exercises/6dots/parameters.h"
#include "exercises/6dots/rules.h"

namespace runtime {
struct Session;
class Tally;
}  // namespace runtime

namespace dots {

/// Plays the tasks of session.phase and returns their sums.
runtime::Tally playDots(runtime::Session& session, const Parameters& parameters);

}  // namespace dots
