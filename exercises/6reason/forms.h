#pragma once

#include <vector>

#include "exercises/6reason/parameters.h"
#include "exercises/6reason/score.h"
#include "runtime/run/session.h"

/// Each of these plays the tasks of the session's current phase, or shows a screen of the sayings.
namespace reason {

Outcome playConcepts(runtime::Session& session, const Parameters& parameters, const std::vector<ConceptTask>& tasks);

/// The rows of the practice come first; the counted tasks start behind them, whether the practice was played or not.
Outcome playLogic(runtime::Session& session, const Parameters& parameters, const std::vector<LogicTask>& tasks,
                  int practiceRows);

/// Shows each saying of the run with its matching text; returns the mean seconds for which each was shown.
double showSayingDemo(runtime::Session& session, const Parameters& parameters, const std::vector<Saying>& sayings);

Outcome playSayings(runtime::Session& session, const Parameters& parameters, const std::vector<Saying>& sayings);

/// Lets the client page through the sayings of a category, then writes the result of a run without tasks.
void browseSayings(runtime::Session& session, const Parameters& parameters, base::FieldReader& records);

}  // namespace reason
