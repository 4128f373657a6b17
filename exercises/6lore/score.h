#pragma once

#include "exercises/6lore/lesson.h"
#include "runtime/tally.h"

/// The result of a run. In the tally, a task's points are the per cent of it that was right.
namespace lore {

/// What the values without a usual meaning hold in this program's results.
inline constexpr formats::DefinedValue demoSecondsSpent = formats::value15;
inline constexpr formats::DefinedValue demoSecondsAllowed = formats::value28;
/// In naming and sorting: the boxes shown in the run.
inline constexpr formats::DefinedValue boxesShown = formats::value27;
/// In marking: the pictures shown, a further total that marking keeps at 0, the same at the half, and the pictures
/// judged rightly in the first half.
inline constexpr formats::DefinedValue picturesShown = formats::value10;
inline constexpr formats::DefinedValue furtherTotal = formats::value11;
inline constexpr formats::DefinedValue firstHalfFurtherTotal = formats::value12;
inline constexpr formats::DefinedValue firstHalfRightPictures = formats::value27;

/// Sets the values that say what kind of run this is; a cancel record needs them too.
void describeRun(runtime::Session& session, const Parameters& parameters);

/// The time spent in the demonstration is taken off the score, a point a minute.
void noteDemonstration(runtime::Session& session, double limit, double seconds);

/// Before a repeat, the main program is not asked to show its feedback.
enum class Ending { Final, RepeatFollows };

void writeResult(runtime::Session& session, const Lesson& lesson, const runtime::Tally& tally,
                 Ending ending = Ending::Final);

}  // namespace lore
