#pragma once

#include "formats/result_records.h"

namespace runtime {
struct ResultPlan;
}

namespace trivia {

/// The list tasks of the run, and their mean length's inverse: tasks over entries.
inline constexpr formats::DefinedValue listTasks = formats::value27;
inline constexpr formats::DefinedValue tasksPerEntry = formats::value28;

/// The plans of the knowledge questions, the poems and the reading texts. A reading run has one score, reckoned at its
/// end from the whole time since the reading began; the others score points for right answers, time and help.
extern const runtime::ResultPlan resultPlan;
extern const runtime::ResultPlan poemPlan;
extern const runtime::ResultPlan readingPlan;

/// The seconds the reading text was open the first time.
inline constexpr formats::DefinedValue readingSeconds = formats::value15;

/// 100 points, 20 for each right answer, one less for each whole stretch of the seconds since the reading began, and
/// the help's points.
double readingScore(int right, double seconds, int secondsPerPoint, double helpPoints);

}  // namespace trivia
