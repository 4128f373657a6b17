#pragma once

#include "base/flags.h"
#include "exercises/6gallery/material.h"
#include "formats/result_records.h"

namespace runtime {
struct ResultPlan;
struct RunFacts;
struct Ending;
}  // namespace runtime

namespace gallery {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue sumsInPause = formats::value10;  ///< solved, when the pause has sums
inline constexpr formats::DefinedValue mainItems = formats::value12;    ///< the items of the main task
inline constexpr formats::DefinedValue frameWords = formats::value27;   ///< the words to be kept in mind
inline constexpr formats::DefinedValue mainPercentRight = formats::value15;
inline constexpr formats::DefinedValue framePercentRight = formats::value28;

/// The score is the per cent of right answers, to the pictures and the frames together.
extern const runtime::ResultPlan resultPlan;

/// The alternative's option word as the result notes it.
int modeWord(const Parameters& parameters);
runtime::RunFacts runFacts(const Parameters& parameters);
/// The lists that the run keeps once its tasks begin: the task forms list the items, and a run without tasks none.
base::Flags<formats::ListFlag> listsOfTasks(const Material& material);

/// What the run came to.
struct Outcome {
    int rightItems = 0;
    int rightFrames = 0;
    int rightSums = 0;
};

/// The result, worked out from the outcome; every task and every frame has been answered.
runtime::Ending ending(const Material& material, const Outcome& outcome);

}  // namespace gallery
