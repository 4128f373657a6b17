#include "main/results/person_deletion.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "base/error.h"
#include "base/file.h"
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

namespace fs = std::filesystem;
using formats::Path;

/// Whether the data folder in use knows the installation's persons, rather than persons of its own.
bool sharesPersons(const ProgramState& state, const formats::VvorSettings& installation) {
    return formats::samePlace(installation.path(Path::PersonCodes), state.settings.path(Path::PersonCodes));
}

/// What of the person lies among one set of results: the files to remove, and those for which reports may wait.
struct ResultFiles {
    std::vector<std::string> paths;
    std::vector<std::string> reports;
};

ResultFiles resultFilesOf(const formats::VvorSettings& settings, const std::string& code) {
    const PersonFiles files = PersonFiles::of(settings, code);
    ResultFiles found;
    std::vector<std::string>& paths = found.paths;
    for (const std::string& name : base::listFiles(files.folder)) paths.push_back(files.folder + name);
    paths.push_back(base::withoutSeparator(files.folder));
    const std::string& reports = settings.path(formats::Path::ReportTarget);
    // The lines of the person's value histories that wait would bring the folder back.
    found.reports = {settings.reportsFolder() + code + ".REP", files.folder};
    if (!reports.empty() && !IsPortName(reports)) {
        const std::string report = base::replace(reports, "*", "") + code;
        paths.insert(paths.end(), {report, report + ".REP"});
        found.reports.insert(found.reports.end(),
                             {report, report + ".REP", base::replace(reports, "*", code + ".REP")});
    } else if (IsPortName(reports)) {
        // Where the reports are printed, one that could not be printed went to its file among the reports.
        paths.push_back(found.reports.front());
    }
    // A printout is as much the person's record as the report: the printouts' folder holds them, and earlier ones may
    // lie among the reports.
    for (const std::string& folder : {settings.printoutsFolder(), settings.reportsFolder()}) {
        for (const std::string& name : base::listFiles(folder, code + "-*.pdf"))
            if (isPrintoutOf(name, code)) paths.push_back(folder + name);
    }
    return found;
}

/// Every file of the person that a deletion reaches besides the code file, and those for which reports may wait,
/// whether they are there or not.
std::vector<std::string> filesOf(const formats::VvorSettings& settings, const std::string& code) {
    std::vector<std::string> paths{PersonFiles::of(settings, code).series};
    const ResultFiles results = resultFilesOf(settings, code);
    paths.insert(paths.end(), results.paths.begin(), results.paths.end());
    paths.insert(paths.end(), results.reports.begin(), results.reports.end());
    return paths;
}

/// The installation's person of the same code, where the data folder in use keeps persons of its own, and the files
/// of that person's that the data folder's person of this code shares: every file of the one that is a file of the
/// other.
struct OtherPerson {
    std::string codeFile;
    std::set<std::string> shared;

    bool has(const std::string& path) const { return shared.contains(formats::canonicalPlace(path)); }
};

std::optional<OtherPerson> otherPersonOf(const ProgramState& state, const std::string& code) {
    const std::optional<formats::VvorSettings> installation =
        formats::installationSettings(state.settings, state.vvorDirectory);
    if (!installation || sharesPersons(state, *installation)) return std::nullopt;
    OtherPerson other{.codeFile = installation->file(Path::PersonCodes, code)};
    if (!base::fileExists(other.codeFile)) return std::nullopt;
    std::set<std::string> theirs;
    for (const std::string& path : filesOf(*installation, code)) theirs.insert(formats::canonicalPlace(path));
    for (const std::string& path : filesOf(state.settings, code))
        if (theirs.contains(formats::canonicalPlace(path))) other.shared.insert(formats::canonicalPlace(path));
    if (other.shared.empty()) return std::nullopt;
    return other;
}

/// Removes the file, or the folder where nothing is left in it; true where it is gone or was never there.
bool removed(const std::string& path) {
    if (base::folderExists(path)) {
        std::error_code failure;
        fs::remove(base::resolvePath(path), failure);
        return !failure;
    }
    try {
        base::removeFile(path);
        return true;
    } catch (const base::Error&) {
        return false;
    }
}

}  // namespace

bool deletesInTheInstallationToo(const ProgramState& state) {
    const std::optional<formats::VvorSettings> installation =
        formats::installationSettings(state.settings, state.vvorDirectory);
    return installation && sharesPersons(state, *installation);
}

SharedPersonFiles sharedPersonFiles(const ProgramState& state, const std::string& code) {
    if (!formats::isSafePersonCode(code)) return {};
    const std::optional<OtherPerson> other = otherPersonOf(state, code);
    if (!other) return {};
    SharedPersonFiles found{.otherCodeFile = base::resolvePath(other->codeFile)};
    const std::string folder = PersonFiles::of(state.settings, code).folder;
    for (const std::string& path : filesOf(state.settings, code)) {
        // The personal folder's files are named by the folder.
        const bool inFolder = path.size() > folder.size() && path.starts_with(folder);
        if (inFolder || !other->has(path) || !(base::fileExists(path) || base::folderExists(path))) continue;
        const std::string shown = base::withoutSeparator(base::resolvePath(path));
        if (std::ranges::find(found.files, shown) == found.files.end()) found.files.push_back(shown);
    }
    return found;
}

std::vector<std::string> DeletePersonData(const ProgramState& state, const std::string& code) {
    if (!formats::isSafePersonCode(code)) return {code};

    const PersonFiles files = PersonFiles::of(state.settings, code);
    std::vector<std::string> paths{files.series};
    // In a data folder that shares the installation's persons, the person's series and results lie in the
    // installation's folders too: with the code gone, nothing would reach them any more.
    ResultFiles inUse = resultFilesOf(state.settings, code);
    paths.insert(paths.end(), inUse.paths.begin(), inUse.paths.end());
    // What is the other person's too stays theirs, and so does what waits for it.
    if (const std::optional<OtherPerson> other = otherPersonOf(state, code)) {
        std::erase_if(paths, [&](const std::string& path) { return other->has(path); });
        std::erase_if(inUse.reports, [&](const std::string& path) { return other->has(path); });
    }
    std::vector<std::string> remaining = forgetKeptReports(state, inUse.reports);
    if (const std::optional<formats::VvorSettings> installation =
            formats::installationSettings(state.settings, state.vvorDirectory);
        installation && sharesPersons(state, *installation)) {
        // The person is one, so a personal series that the data folder keeps apart leaves the installation's.
        paths.push_back(PersonFiles::of(*installation, code).series);
        ResultFiles own = resultFilesOf(*installation, code);
        paths.insert(paths.end(), own.paths.begin(), own.paths.end());
        for (const std::string& place :
             forgetKeptReports(*installation, own.reports, state.settings.path(formats::Path::Programs))) {
            if (std::ranges::find(remaining, place) == remaining.end()) remaining.push_back(place);
        }
    }

    // A report that waits for its file would bring the file back at the next start, so it is forgotten first.
    for (const std::string& path : paths) {
        if (!removed(path) && std::ranges::find(remaining, path) == remaining.end()) remaining.push_back(path);
    }
    // The code goes last: while anything of the person is left, the code keeps the person in the lists, where a
    // later deletion reaches the rest, and a new person of this code is not handed it.
    if (remaining.empty() && !removed(files.codeFile)) remaining.push_back(files.codeFile);
    return remaining;
}

}  // namespace hub
