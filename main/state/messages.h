#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/code_page.h"
#include "base/error.h"
#include "formats/error_log.h"
#include "formats/path_names.h"
#include "main/state/program_state.h"

/// How the main program tells the user and the error log that something went wrong.
namespace hub {

inline const std::string productName = "VELMORA";

void showMessage(ProgramState& state, const std::string& text, const std::string& caption = {});
void LogError(ProgramState& state, const std::string& text);
/// Shows and logs.
void reportError(ProgramState& state, const std::string& text, const std::string& caption = {});
/// Shows and logs, then ends the program with exit code 1.
[[noreturn]] void fatalError(ProgramState& state, const std::string& text);
/// The same for an error that has been reported already.
[[noreturn]] void endAfterError(ProgramState& state);

/// "File ... could not be opened (cause)\n", or the "input past end" message when the file was too short.
std::string couldNotOpen(const base::Error& error);
/// "MAIN:file open error: ", the path and the system's error.
std::string fileOpenError(const base::Error& error);
/// "File ... could not be rewritten (cause)\n" for a file that is there, which a failed writing leaves as it was;
/// "... could not be created ..." for one that is not.
std::string couldNotWrite(const base::Error& error);
/// Shows, in the language of the interface, that a file of what waits for other files could not be written again and
/// that all that waited in it still waits there; logs it as couldNotWrite().
void reportWaitingNotRewritten(ProgramState& state, const base::Error& error);
/// What a file that could not be removed held is in place: the note of a run whose result is kept, or a file of what
/// waited, all of which is in its files now.
enum class LeftOver { RunNote, WaitingFile };
/// Shows, in the language of the interface, that the file could not be removed and why, and that it stays but does no
/// harm, since nothing in it is stored again; logs that it could not be removed. Said once, by the start that has
/// put in place what the file held: later ones find that in place and say nothing.
void reportLeftOver(ProgramState& state, const base::Error& error, LeftOver what);

/// The result of `read`. The program cannot go on without the file, so a base::Error ends it.
template <class Read>
auto readOrEnd(ProgramState& state, Read read) {
    try {
        return read();
    } catch (const base::Error& error) {
        fatalError(state, couldNotOpen(error));
    }
}

template <class Write>
void writeOrEnd(ProgramState& state, Write write) {
    try {
        write();
    } catch (const base::Error& error) {
        fatalError(state, formats::couldNotCreateMessage(error));
    }
}

/// Whether the suite can carry every character of a path that goes into its files or to a helper program, `page`
/// being the one it is stored in, if any (formats/path_names.h). A path stored with a character changed would name
/// another file, so otherwise the user is told which characters cannot be carried.
bool isStorablePath(ProgramState& state, const std::string& path, std::optional<base::CodePage> page,
                    formats::PathSpelling spelling, const std::string& caption = {});

/// A decimal number, or binary digits behind a "b". Each digit that is not binary gives a message.
int ParseNumber(ProgramState& state, std::string_view text);

}  // namespace hub
