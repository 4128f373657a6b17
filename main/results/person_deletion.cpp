#include "main/results/person_deletion.h"

#include <filesystem>

#include "base/path.h"
#include "main/person/person.h"
#include "main/reports/report_target.h"
#include "main/state/program_state.h"

namespace hub {

std::vector<std::string> DeletePersonData(const ProgramState& state, const std::string& code) {
    if (!formats::isSafePersonCode(code)) return {code};

    const PersonFiles files = PersonFiles::of(state.settings, code);
    std::vector<std::string> paths{files.codeFile, files.series};
    for (const std::string& name : base::listFiles(files.folder)) paths.push_back(files.folder + name);
    paths.push_back(base::withoutSeparator(files.folder));
    const std::string& reports = state.settings.path(formats::Path::ReportTarget);
    if (!reports.empty() && !IsPortName(reports)) {
        const std::string report = base::replace(reports, "*", "") + code;
        paths.insert(paths.end(), {report, report + ".REP"});
    }

    std::vector<std::string> remaining;
    for (const std::string& path : paths) {
        std::error_code failure;
        std::filesystem::remove(base::resolvePath(path), failure);
        if (failure) remaining.push_back(path);
    }
    return remaining;
}

}  // namespace hub
