#include "main/reports/report_target.h"

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "main/state/languages.h"
#include "main/state/messages.h"

namespace hub {

std::string outputFile(const ProgramState& state, const std::string& fileName) {
    const std::string& pattern = state.settings.path(formats::Path::ReportTarget);
    return IsPortName(pattern) ? fileName : base::replace(pattern, "*", fileName);
}

Printout printQuietly(ProgramState& state, const platform::LineDocument& document, const std::string& fileName,
                      PrintFailure onFailure) {
    platform::PrintResult result = platform::printLines(document);
    std::string pdfFolder;
    std::optional<base::Error> failure;
    if (result == platform::PrintResult::NoPrinter) {
        pdfFolder = base::resolvePath(printoutsFolder(state));
        try {
            base::createFolder(pdfFolder);
        } catch (const base::Error&) {
            // The printer reports the failure below.
        }
        std::string path;
        result = platform::printToPdf(document, {.hostFolder = pdfFolder, .stem = fileName, .time = currentTime()},
                                      &failure, &path);
        if (result == platform::PrintResult::Printed) return {.printed = true, .pdfFile = path};
    }
    if (result == platform::PrintResult::Printed) return {.printed = true};
    const std::string error = "MAIN:error printing " + document.title;
    if (onFailure == PrintFailure::Report) {
        const std::string reason =
            pdfFolder.empty()
                ? germanOrEnglish(state, "Der Ausdruck ließ sich nicht drucken.", "The printout could not be printed.")
                : germanOrEnglish(state,
                                  "Es ist kein Drucker eingerichtet, und der Ausdruck ließ sich auch nicht als "
                                  "PDF-Datei im Ordner\n" +
                                      base::withoutSeparator(pdfFolder) + "\nablegen.",
                                  "No printer is set up, and the printout could not be saved as a PDF file in the "
                                  "folder\n" +
                                      base::withoutSeparator(pdfFolder) + "\neither.");
        const std::string cause =
            failure ? "\n" + formats::fileFailureCause(*failure, state.settings.languageCode == "D") : "";
        showMessage(state, reason + cause + "\n\n" + error, productName);
    }
    LogError(state, error);
    return {};
}

std::string printedToPdfText(const ProgramState& state, const std::string& pdfFile) {
    return germanOrEnglish(state, "Es ist kein Drucker eingerichtet. Der Ausdruck steht in der Datei\n",
                           "No printer is set up, so the printout is in the file\n") +
           pdfFile;
}

bool printDocument(ProgramState& state, const platform::LineDocument& document, const std::string& fileName,
                   PrintFailure onFailure) {
    const Printout printout = printQuietly(state, document, fileName, onFailure);
    if (!printout.pdfFile.empty()) showMessage(state, printedToPdfText(state, printout.pdfFile), productName);
    return printout.printed;
}

std::string printoutsFolder(const ProgramState& state) {
    return state.settings.printoutsFolder();
}

bool isPrintout(const std::string& path) {
    try {
        return base::readFile(path).starts_with("%PDF");
    } catch (const base::Error&) {
        return false;
    }
}

std::vector<std::string> reportFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names = base::listFiles(folder, pattern);
    std::erase_if(names, [&](const std::string& name) { return isPrintout(base::joinPath(folder, name)); });
    return names;
}

}  // namespace hub
