#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/vvor.h"
#include "platform/printer.h"

/// Where reports and other texts for reading go.
namespace hub {

struct ProgramState;

/// "COM1:" to "COM9:" and "LPT1:" to "LPT9:", which all stand for the default printer.
inline bool IsPortName(std::string_view name) {
    return formats::isPortName(name);
}
/// The report pattern of the settings with `fileName` for its "*"; the bare name when reports are printed.
std::string outputFile(const ProgramState& state, const std::string& fileName);
/// What a print that fails does besides logging: tell the user, or leave that to the caller, who has more to say.
enum class PrintFailure { Report, LogOnly };
/// Where a printout went.
struct Printout {
    bool printed = false;
    /// The PDF file that took it on a machine without a printer; empty when a printer took it.
    std::string pdfFile;
};
/// Prints on the default printer. Where there is none, the printout goes to a PDF file in the folder "printouts" of the
/// results folder, whose name begins with `fileName` (never replacing an earlier one). Says nothing about where it
/// went: a caller that must first note that it has been printed tells the user afterwards, with printedToPdfText(). A
/// failure is logged and, unless `onFailure` says otherwise, reported in the language of the interface, with the folder
/// where the PDF file could not be made.
Printout printQuietly(ProgramState& state, const platform::LineDocument& document, const std::string& fileName,
                      PrintFailure onFailure = PrintFailure::Report);
/// That no printer is set up and in which file the printout is.
std::string printedToPdfText(const ProgramState& state, const std::string& pdfFile);
/// printQuietly(), and a message says where the printout is when it went to a PDF file. Returns whether it was printed.
bool printDocument(ProgramState& state, const platform::LineDocument& document, const std::string& fileName,
                   PrintFailure onFailure = PrintFailure::Report);
/// Where printouts made without a printer go: a folder of their own, so that the list of reports shows the report
/// files alone.
std::string printoutsFolder(const ProgramState& state);
/// Whether the file is a printout (a PDF), which the editor must never open as text: a save would damage it.
bool isPrintout(const std::string& path);
/// The report files in `folder` whose names match `pattern`, for Results > Open a report: printouts left out.
std::vector<std::string> reportFiles(const std::string& folder, const std::string& pattern);

}  // namespace hub
