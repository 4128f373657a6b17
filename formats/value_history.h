#pragma once

#include <string>
#include <string_view>

// The value history of an exercise: a text file a line a run, which the main program appends to after each run and
// the service program writes anew from the results table.

namespace formats {

/// The file of an exercise's values is named by its exercise number, the code divided by 100, rounded down.
std::string valueHistoryName(int exerciseCode);

/// A run's line: its main value, its date (day.month.year), its time and its code, which is negated for a run whose
/// level adapted to the client.
std::string valueHistoryLine(double value, std::string_view date, std::string_view time, int signedCode);

}  // namespace formats
