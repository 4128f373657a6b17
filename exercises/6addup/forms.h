#pragma once

#include <vector>

#include "exercises/6addup/parameters.h"
#include "runtime/run/tally.h"
#include "vector/vec_file.h"

/// The screens. Each function returns when its form has closed.
namespace addup {

/// What a run works with.
struct Lesson {
    Parameters parameters;
    vec::VecFile pictures;
};

/// Pages through the solved field, number by number, for at most `limit` seconds. Returns the seconds spent.
double showDemonstration(runtime::Session& session, const Lesson& lesson, double limit);

/// One pass over the tasks of session.phase: new ones, or in a repeat pass those with the starts in `repeatStarts`.
/// The start of each task that is not wholly right is added to `failedStarts`.
runtime::Tally playTasks(runtime::Session& session, const Lesson& lesson, const std::vector<int>& repeatStarts,
                         std::vector<int>& failedStarts);

}  // namespace addup
