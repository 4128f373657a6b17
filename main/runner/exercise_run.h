#pragma once

#include "main/runner/session.h"

/// The road of one run: hand-over files, the child, its results, and what comes next.
namespace hub {

/// Time for the window that asked for a start to leave the screen.
inline constexpr int startDelayMs = 500;

/// Prepares the current alternative and schedules its program. False when nothing will start.
bool StartExercise(Session& session);
/// Schedules the last exercise once more, with the files it had.
bool repeatExercise(Session& session);
/// Stores what the exercise has left, then shows the feedback or goes on.
void AfterExercise(Session& session);
/// Follows the last window about a run.
void continueAfterResults(Session& session);

/// Schedules a program that leaves no result.
void scheduleTool(Session& session, const platform::Command& command);

}  // namespace hub
