#pragma once

#include <string>

#include "main/runner/session.h"

/// Working through a series, one step at a time. A step never waits for its program itself.
namespace hub {

/// False, after a message, when the file cannot be read.
bool startSeries(Session& session, const std::string& path, SeriesOrigin origin);
void RunNextSeriesStep(Session& session);

/// Stops the series and keeps its rest, beginning with the step that was started last.
void interruptSeries(Session& session, const std::string& reason = {});
/// Does what the end code of a stopped series says. False when it only leads back to the menu.
bool followEndCode(Session& session);
/// After a failure: stops the series, if there is one, without keeping its rest, and brings the menu back.
void abandonSeries(Session& session);

/// The file of the current person's own series.
std::string personalSeriesPath(const ProgramState& state);
/// Starts the person's own series; one who has none is offered the standard series. False when that is declined.
bool LoadPersonalSeries(Session& session);
/// Runs the logbook program, then starts the open series that it leaves.
void ResumeSeries(Session& session);

}  // namespace hub
