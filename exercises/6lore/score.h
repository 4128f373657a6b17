#pragma once

#include <optional>

#include "exercises/6lore/lesson.h"
#include "formats/result_records.h"
#include "runtime/run/tally.h"

namespace runtime {
struct Session;
struct ResultPlan;
struct RunFacts;
struct Ending;
}  // namespace runtime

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

/// The score starts at 100 points, which a solved task raises and the reference time and the demonstration lower.
extern const runtime::ResultPlan resultPlan;

/// Clicking and marking are done by mouse and keep the items asked for; in sorting and marking each cell is an answer.
runtime::RunFacts runFacts(const Parameters& parameters);

/// The demonstration that was offered: the seconds it may take and those that it took. Each minute costs a point.
struct Demonstration {
    double allowed = 0;
    double seconds = 0;
};

/// Before a repeat, the main program is not asked to show its feedback.
enum class Ending { Final, RepeatFollows };

/// What the result stores. It refers to `lesson`, `demonstration` and `tally`, which must outlast it.
runtime::Ending resultEnding(const runtime::Session& session, const Lesson& lesson,
                             const std::optional<Demonstration>& demonstration, const runtime::Tally& tally,
                             Ending ending = Ending::Final);

}  // namespace lore
