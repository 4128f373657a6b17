#include "main/results/person_deletion.h"

#include <algorithm>
#include <filesystem>

#include "base/path.h"
#include "base/text.h"
#include "main/person/person.h"
#include "main/reports/kept_report.h"
#include "main/reports/report_target.h"
#include "main/state/program_state.h"

namespace hub {

namespace {

bool isDigits(std::string_view text, size_t count) {
    return text.size() == count && std::ranges::all_of(text, [](char c) { return base::isDigit(c); });
}

/// "<code>-<yyyymmdd>-<hhmmss>.pdf", or with "-2", "-3", ... behind the time: a printout of this person, and of no
/// other whose code begins with this one.
bool isPrintoutOf(const std::string& name, const std::string& code) {
    const std::string stem = base::lower(name);
    if (!stem.ends_with(".pdf") || stem.size() <= code.size() || stem[code.size()] != '-') return false;
    if (!base::equalsIgnoringCase(stem.substr(0, code.size()), code)) return false;
    const std::vector<std::string> parts =
        base::split(stem.substr(code.size() + 1, stem.size() - code.size() - 5), '-');
    if (parts.size() < 2 || parts.size() > 3 || !isDigits(parts[0], 8) || !isDigits(parts[1], 6)) return false;
    return parts.size() == 2 || (!parts[2].empty() && isDigits(parts[2], parts[2].size()));
}

}  // namespace

std::vector<std::string> DeletePersonData(const ProgramState& state, const std::string& code) {
    if (!formats::isSafePersonCode(code)) return {code};

    const PersonFiles files = PersonFiles::of(state.settings, code);
    std::vector<std::string> paths{files.codeFile, files.series};
    for (const std::string& name : base::listFiles(files.folder)) paths.push_back(files.folder + name);
    paths.push_back(base::withoutSeparator(files.folder));
    const std::string& reports = state.settings.path(formats::Path::ReportTarget);
    std::vector<std::string> reportFiles{state.settings.reportsFolder() + code + ".REP"};
    if (!reports.empty() && !IsPortName(reports)) {
        const std::string report = base::replace(reports, "*", "") + code;
        paths.insert(paths.end(), {report, report + ".REP"});
        reportFiles.insert(reportFiles.end(), {report, report + ".REP", base::replace(reports, "*", code + ".REP")});
    } else if (IsPortName(reports)) {
        // Where the reports are printed, one that could not be printed went to its file among the reports.
        paths.push_back(reportFiles.front());
    }
    // A printout is as much the person's record as the report: the printouts' folder holds them, and earlier ones may
    // lie among the reports.
    for (const std::string& folder : {state.settings.printoutsFolder(), state.settings.reportsFolder()}) {
        for (const std::string& name : base::listFiles(folder, code + "-*.pdf"))
            if (isPrintoutOf(name, code)) paths.push_back(folder + name);
    }

    // A report that waits for its file would bring the file back at the next start.
    std::vector<std::string> remaining = forgetKeptReports(state, reportFiles);
    for (const std::string& path : paths) {
        std::error_code failure;
        std::filesystem::remove(base::resolvePath(path), failure);
        if (failure) remaining.push_back(path);
    }
    return remaining;
}

}  // namespace hub
