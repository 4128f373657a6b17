#pragma once

#include <optional>

#include "exercises/6sums/lesson.h"
#include "formats/result_records.h"
#include "runtime/run/tally.h"

namespace runtime {
struct Ending;
struct RunFacts;
}  // namespace runtime

namespace sums {

/// What the values without a usual meaning hold in this program's results.
inline constexpr formats::DefinedValue secondOptionWord = formats::value10;
inline constexpr formats::DefinedValue explanationsAsked = formats::value11;
/// The tasks solved at the second try.
inline constexpr formats::DefinedValue firstHalfSecondTries = formats::value12;
inline constexpr formats::DefinedValue secondHalfSecondTries = formats::value27;

/// Tasks whose first answer was wrong and was followed by a second try.
inline constexpr runtime::Counter secondTries{"second tries"};

/// What one phase of a run came to. The tally's helps are the tasks that were solved at the second try, and it counts
/// the second tries. The explanations are asked for once a task is booked.
struct Outcome {
    runtime::Tally tally;
    int explanationsWanted = 0;
    /// Of an adaptive run, after its last task.
    std::optional<int> level = {};
};

/// What the alternative adds to the plan.
runtime::RunFacts runFacts(const Lesson& lesson);

/// The end of the counted phase: its events, and the values of the legend.
runtime::Ending ending(runtime::Session& session, const Lesson& lesson, const Outcome& outcome);

}  // namespace sums
