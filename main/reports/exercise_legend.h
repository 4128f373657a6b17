#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hub {

struct ProgramState;

std::string legendExerciseTable(const ProgramState& state);
/// Every exercise's names and the description from its text file. Nothing, after a message, without the tables.
std::optional<std::vector<std::string>> exerciseLegendLines(ProgramState& state);

/// The program that a text file asks to be edited with in its first line. Empty when it names none, or anything but a
/// program of the suite's own folder: merely opening a file must not run a command of the file's choosing.
std::string ReadEditorTag(ProgramState& state, const std::string& path);

}  // namespace hub
