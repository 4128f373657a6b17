#include "main/reports/report_target.h"

#include "base/path.h"
#include "base/text.h"
#include "main/state/languages.h"
#include "main/state/messages.h"

namespace hub {

bool IsPortName(std::string_view name) {
    const std::string port = base::upper(name);
    return port.size() == 5 && (port.starts_with("COM") || port.starts_with("LPT")) && port[3] >= '1' &&
           port[3] <= '9' && port[4] == ':';
}

std::string outputFile(const ProgramState& state, const std::string& fileName) {
    const std::string& pattern = state.settings.path(formats::Path::ReportTarget);
    return IsPortName(pattern) ? fileName : base::replace(pattern, "*", fileName);
}

std::string reportsFolder(const ProgramState& state) {
    const std::string& pattern = state.settings.path(formats::Path::ReportTarget);
    const std::string folder = IsPortName(pattern) ? "" : base::folderOf(pattern);
    return folder.empty() ? state.settings.file(formats::Path::Results, "R\\") : base::withSeparator(folder);
}

bool printDocument(ProgramState& state, const platform::LineDocument& document, const std::string& fileName) {
    platform::PrintResult result = platform::printLines(document);
    if (result == platform::PrintResult::NoPrinter) {
        const base::DateTime now = currentTime();
        const std::string path = base::resolvePath(reportsFolder(state) + fileName + '-' + now.compactDate() + '-' +
                                                   base::replace(now.timeText(), ":", "") + ".pdf");
        result = platform::printToPdf(document, path);
        if (result == platform::PrintResult::Printed) {
            showMessage(state,
                        germanOrEnglish(state, "Es ist kein Drucker eingerichtet. Der Ausdruck steht in der Datei\n",
                                        "No printer is set up, so the printout is in the file\n") +
                            path,
                        productName);
            return true;
        }
    }
    if (result != platform::PrintResult::Printed) reportError(state, "MAIN:error printing " + document.title);
    return result == platform::PrintResult::Printed;
}

}  // namespace hub
