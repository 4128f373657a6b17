#pragma once

#include <string>
#include <vector>

#include "main/state/program_state.h"

/// What waits to be stored, in a file of its own, carries there a mark that the user has been told that it waits: the
/// start that stores it then says that it is stored. The mark is written before the user is told, by replacing the
/// file. Where the file cannot be replaced, as on a full disk or in a folder that takes no new file, the mark is added
/// at the file's end, a line that its reader takes wherever it stands; and where even that fails, this session keeps
/// the mark, counts it each time that it reads the file, and adds it once more when it ends.
namespace hub {

/// After the file could not be replaced with the mark in it: adds `line` at its end, or keeps it for later.
void addToldMark(ProgramState& state, const std::string& path, const std::string& line);
/// The lines that this session keeps for the file.
std::vector<std::string> keptToldMarks(const ProgramState& state, const std::string& path);
/// What the line marked no longer waits in the file, or the file now holds the mark: the session forgets it. An
/// empty `line` forgets every mark of the file.
void forgetToldMark(ProgramState& state, const std::string& path, const std::string& line = {});
/// At the end of the session: adds the marks that it keeps to the files that still exist.
void writeKeptToldMarks(ProgramState& state);

}  // namespace hub
