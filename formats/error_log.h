#pragma once

#include <string>
#include <string_view>

#include "base/code_page.h"
#include "base/date_time.h"
#include "base/error.h"

/// "errwin.dat", to which every program appends and which none reads, and the messages that go into it.
namespace formats {

inline constexpr std::string_view errorLogName = "errwin.dat";

enum class LogLineForm {
    DayFirst,          ///< "dd-mm-yyyy,hh:mm:ss,message": the main program and the full-screen programs
    MonthFirst,        ///< "mm-dd-yyyy,hh:mm:ss,message"
    MonthFirstJoined,  ///< the same without the commas
};

std::string logLine(LogLineForm form, const base::DateTime& when, std::string_view message);
/// The main program's line, which ends with the code of the current alternative.
std::string mainLogLine(const base::DateTime& when, std::string_view message, int alternativeCode);
/// The code page of a line of the log: the main program and the full-screen programs write in the window code page
/// that goes with the language's OEM code page, the forms-based programs in the OEM code page itself, as their
/// texts and paths come.
enum class LogCodePage { Window, Oem };
/// Appends the line. Throws base::Error.
void appendLogLine(std::string_view exchangeFolder, std::string_view line, base::CodePage oem,
                   LogCodePage page = LogCodePage::Window);

/// The fixed English text for the cause of a file failure.
std::string FileErrorText(int cause);
std::string FileErrorText(const base::Error& error);
/// Why the file of the error could not be read or written, as a sentence for the user of a tool, in German or in
/// English: the drive is full, the folder is missing, another program holds the file, ...
std::string fileFailureCause(const base::Error& error, bool german);
/// The same sentence for the system's error number alone, as a file chooser has it for a path that it looked up.
std::string fileFailureCause(int systemError, bool german);

/// Messages of the main program and the full-screen programs about the file that the error names.
std::string couldNotOpenMessage(const base::Error& error);
std::string couldNotCreateMessage(const base::Error& error);
std::string logFailureMessage(const base::Error& error);
/// "error number 2: No such file or directory "
std::string systemErrorText(int systemError);

/// Messages of the forms-based programs. A message box shows their commas as line breaks.
std::string trappedErrorMessage(std::string_view source, std::string_view place, const base::Error& error,
                                std::string_view currentFile);
std::string missingFileMessage(std::string_view programId, std::string_view place, std::string_view path);

}  // namespace formats
