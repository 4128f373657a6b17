#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "main/state/program_state.h"

/// What waits to be stored, in a file of its own, carries there a mark that the user has been told that it waits: the
/// start that stores it then says that it is stored. The mark is written before the user is told, by replacing the
/// file. Where the file cannot be replaced, as on a full disk or in a folder that takes no new file, the mark is added
/// at the file's end, a line that its reader takes wherever it stands; and where even that fails, this session keeps
/// the mark, counts it each time that it reads the file, and adds it once more when it ends.
namespace hub {

/// After the file could not be replaced with the mark in it: adds `line` at its end, or keeps it for later. True where
/// the file holds it now.
bool addToldMark(ProgramState& state, const std::string& path, const std::string& line);
/// The lines that this session keeps for the file.
std::vector<std::string> keptToldMarks(const ProgramState& state, const std::string& path);
/// What the line marked no longer waits in the file, or the file now holds the mark: the session forgets it. An
/// empty `line` forgets every mark of the file.
void forgetToldMark(ProgramState& state, const std::string& path, const std::string& line = {});
/// At the end of the session: adds the marks that it keeps to the files that still exist.
void writeKeptToldMarks(ProgramState& state);

/// The line that says, in a file of what waits, that the user has been told that the file stays though nothing in it
/// waits any more. No reader of those files takes it for anything else.
inline constexpr std::string_view staysMark = "stays";
/// Nothing waits in the file any more, but it could not be removed: whether to tell the user now that it stays. Said
/// once: the mark goes into the file first, and a start that finds it there says nothing. A start that has just put
/// what waited into its files says so even where the file takes no mark; one that found it all in its files already,
/// as after a program that ended before it could remove the file, says so only where the file takes the mark, since
/// otherwise every later start would find the same and say it again.
bool toTellThatItStays(ProgramState& state, const std::string& path, bool addedNow);
/// A file of what waits could not be written again, `error` saying why, once this start had taken out of it what had
/// reached its files; `nothingWaits`: all that it still holds is in its files now, however many steps took it there.
/// The one rule for every such file, whatever waits in it: where nothing waits it stays, and the error is returned
/// where the user is to be told so now (toTellThatItStays()), by reportLeftOver() after what the start says of the
/// files that took what waited. Nothing is returned where something still waits: the caller tells of that as of what
/// waits.
std::optional<base::Error> stayingFile(ProgramState& state, const std::string& path, const base::Error& error,
                                       bool nothingWaits, bool addedNow);

}  // namespace hub
