#pragma once

#include "exercises/6bearing/rules.h"
#include "runtime/run/tally.h"

/// Each of these plays the tasks of the session's phase.
namespace bearing {

/// The client picks the pointer's direction from a list, whose frame starts on `framedWord` and is left there.
runtime::Tally playReading(runtime::Session& session, const Parameters& parameters, Rules& rules, int& framedWord);

/// The client turns the pointer to the direction that is named.
runtime::Tally playSetting(runtime::Session& session, const Parameters& parameters, Rules& rules);

}  // namespace bearing
