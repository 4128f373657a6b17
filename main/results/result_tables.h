#pragma once

#include <string>
#include <string_view>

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

/// What tells one run's record in the table from another's: the record, in the table's code page, with blanks for what
/// a start takes from its language, its settings or the menu file (the exercise's and the event's names, the output
/// tag, the program's version, the run flags and the width of the person text) rather than from the run. The run's own
/// time, person, alternative and values stay, so a run read again at a later start has the same mark.
std::string recordMark(std::string_view tableName, std::string record);

}  // namespace hub
