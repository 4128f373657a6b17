#include "main/reports/report_target.h"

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

void printDocument(ProgramState& state, const platform::LineDocument& document) {
    const platform::PrintResult result = platform::printLines(document);
    if (result == platform::PrintResult::NoPrinter) reportError(state, "MAIN:error GetDefPrinterDC");
    if (result == platform::PrintResult::Failed) reportError(state, "MAIN:error printing " + document.title);
}

}  // namespace hub
