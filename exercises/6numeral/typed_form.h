#pragma once

#include "exercises/6numeral/draw.h"
#include "exercises/6numeral/parameters.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace numeral {

/// The typed-answer tasks of one phase.
runtime::Tally playTyped(runtime::Session& session, const Parameters& parameters, TaskNumbers& numbers);

}  // namespace numeral
