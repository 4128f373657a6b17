#pragma once

#include "formats/result_records.h"

/// Appending the last run to the three result tables. A record that cannot be stored is reported and logged.
namespace hub {

struct ProgramState;

/// Whether the last run has lists that the settings want stored.
bool storesTaskResults(const ProgramState& state);

void WriteGwRecord(ProgramState& state);
/// Limits the run's lists to what the table holds, and adds to its list flags how the run came about.
void WriteEwRecord(ProgramState& state);
/// A demonstration-only event clears the run's mode word.
void WriteSwRecord(ProgramState& state, const formats::SwEntry& entry);

}  // namespace hub
