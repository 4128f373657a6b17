#pragma once

#include <string>

#include "main/state/program_state.h"

namespace hub {

enum class RunOutcome { Unreadable, Stored, Cancelled, DemoOnly };

/// Whose result is read: that of the run that has just ended, or that of a run that the program did not store before it
/// ended, or could keep nowhere, read at the next start or before the next exercise. For that one no journal program
/// runs: it belongs to the moment of the run.
enum class Evaluating { RunJustEnded, Unstored };

/// Reads "R.DAT" into the state's run, stores its records and writes every output that the settings ask for.
RunOutcome EvaluateResults(ProgramState& state, Evaluating evaluating = Evaluating::RunJustEnded);

/// The events that the main program itself stores.
enum class OwnEvent { PracticeAnswer = 4, CompareAnswer = 6, Cancel = 7 };

/// Stores a yes or no, if the settings ask for events.
void appendAnswerEvent(ProgramState& state, OwnEvent event, bool yes, const base::DateTime& when);

}  // namespace hub
