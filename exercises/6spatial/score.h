#pragma once

#include "exercises/6spatial/lesson.h"
#include "runtime/run/tally.h"

namespace runtime {
struct RunFacts;
struct Ending;
}  // namespace runtime

namespace spatial {

/// What the values without a usual meaning hold in this program's results.
inline constexpr formats::DefinedValue firstHalfExtraTurns = formats::value10;
inline constexpr formats::DefinedValue secondHalfExtraTurns = formats::value11;
inline constexpr formats::DefinedValue firstHalfHalfRight = formats::value12;
inline constexpr formats::DefinedValue secondHalfHalfRight = formats::value27;
inline constexpr formats::DefinedValue meanMemoriseSeconds = formats::value15;
inline constexpr formats::DefinedValue retentionSeconds = formats::value28;

/// The numbers are those of the result list.
enum class Verdict { Wrong = 0, HalfRight = 1, Right = 2 };

/// What one task came to: a deviation, or a verdict where points are scored.
struct Outcome {
    double deviationPercent = 0;
    Verdict verdict = Verdict::Wrong;
    int extraTurns = 0;
};

/// What the tally counts of a task beyond its verdict and points.
inline constexpr runtime::Counter halfRightAnswers{"half right"};
inline constexpr runtime::Counter extraTurnsTaken{"extra turns"};
inline constexpr runtime::Counter secondsMemorised{"seconds memorised"};

/// The right pose after more than three turns is half right.
Outcome judgeQuarterTurns(double deviationPercent, int turns);
/// The next pose in the row is half right, wherever it is shown.
Outcome judgeChoice(int chosenView, int rightView);

runtime::RunFacts runFacts(const Parameters& parameters);
/// The legend's values and, where points are scored, the line on the half right answers.
runtime::Ending ending(const Parameters& parameters, const runtime::Tally& tally);

}  // namespace spatial
