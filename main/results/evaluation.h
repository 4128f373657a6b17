#pragma once

#include <string>

#include "main/state/program_state.h"

namespace hub {

enum class RunOutcome { Unreadable, Stored, Cancelled, DemoOnly };

/// Reads "R.DAT" into the state's run and writes every output that the settings ask for.
RunOutcome EvaluateResults(ProgramState& state);

/// The events that the main program itself stores.
enum class OwnEvent { PracticeAnswer = 4, CompareAnswer = 6, Cancel = 7 };

/// Stores a yes or no, if the settings ask for events.
void appendAnswerEvent(ProgramState& state, OwnEvent event, bool yes, const base::DateTime& when);

}  // namespace hub
