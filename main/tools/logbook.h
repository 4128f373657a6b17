#pragma once

#include <string>

#include "main/state/program_state.h"

/// The logbook option, with which two outside programs plan and record a person's series.
namespace hub {

/// The series that the logbook program has planned for the current person.
std::string openSeriesPath(const ProgramState& state);
void StartSeriesLogbook(ProgramState& state);
/// Enters the last run into the logbook; `recordIndex` counts the run's results from 0.
platform::Command journalCommand(const ProgramState& state, int recordIndex);

}  // namespace hub
