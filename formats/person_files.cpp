#include "formats/person_files.h"

#include <algorithm>
#include <filesystem>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/result_file.h"

namespace formats {

PersonFiles PersonFiles::of(const VvorSettings& settings, std::string_view code) {
    const std::string& results = settings.path(Path::Results);
    const std::string name(code);
    return {.codeFile = settings.file(Path::PersonCodes, name),
            .series = settings.file(Path::Series, "PS\\" + name),
            .report = settings.file(Path::Results, reportsFolderName(results) + "\\" + name + ".REP"),
            .folder = settings.file(Path::Results, resultsFolderName(results, "VV") + "\\" + name + '\\')};
}

std::string canonicalPlace(std::string_view path) {
    namespace fs = std::filesystem;
    // Where the working folder is gone, a relative path stays relative: it then leads nowhere, and is the same
    // place only as the same relative path.
    std::error_code gone;
    const fs::path host(base::resolvePath(base::withoutSeparator(path)));
    const fs::path full = fs::absolute(host, gone);
    if (gone) return host.lexically_normal().string();
    std::error_code ignored;
    return fs::weakly_canonical(full, ignored).string();
}

bool samePlace(std::string_view a, std::string_view b) {
    return canonicalPlace(a) == canonicalPlace(b);
}

std::optional<VvorSettings> installationSettings(const VvorSettings& settings, std::string_view vvorDirectory) {
    const std::string& installation = settings.path(Path::Programs);
    if (samePlace(installation, vvorDirectory.empty() ? "." : vvorDirectory)) return std::nullopt;
    VvorSettings own;
    try {
        own = ReadVvor(installation);
    } catch (const base::Error&) {
        return std::nullopt;
    }
    // Its lines may be relative to the installation, the working folder of the programs that it starts.
    for (const Path folder : {Path::Series, Path::Results, Path::PersonCodes, Path::Exchange, Path::ReportTarget}) {
        std::string& path = own.path(folder);
        if (path.empty() || base::isFullPath(path) || (folder == Path::ReportTarget && isPortName(path))) continue;
        path = base::joinPath(installation, path);
    }
    return own;
}

std::string installationPersonSharingFiles(const VvorSettings& settings, std::string_view vvorDirectory,
                                           std::string_view code) {
    const std::optional<VvorSettings> installation = installationSettings(settings, vvorDirectory);
    if (!installation || samePlace(installation->path(Path::PersonCodes), settings.path(Path::PersonCodes))) return {};
    const PersonFiles theirs = PersonFiles::of(*installation, code);
    if (!base::fileExists(theirs.codeFile)) return {};
    const PersonFiles ours = PersonFiles::of(settings, code);
    const bool shared = samePlace(theirs.series, ours.series) || samePlace(theirs.folder, ours.folder) ||
                        samePlace(installation->reportsFolder(), settings.reportsFolder()) ||
                        samePlace(installation->printoutsFolder(), settings.printoutsFolder());
    return shared ? theirs.codeFile : std::string();
}

namespace {

void addPersonalFiles(const VvorSettings& settings, std::string_view code, std::vector<std::string>& found) {
    const PersonFiles files = PersonFiles::of(settings, code);
    const std::string folder = base::withoutSeparator(files.folder);
    const std::string report = settings.reportsFolder() + std::string(code) + ".REP";
    const auto add = [&](const std::string& path, bool there) {
        // Named in full, since the user may have to find them.
        const std::string shown = canonicalPlace(path);
        if (there && std::ranges::find(found, shown) == found.end()) found.push_back(shown);
    };
    add(files.series, base::fileExists(files.series));
    add(folder, base::folderExists(folder));
    add(report, base::fileExists(report));
    // A report or a value-history line that waits for the person's report or personal folder goes there at the next
    // start: a new person of this code would be given it.
    const std::string ownReport = canonicalPlace(report);
    const std::string ownFolder = canonicalPlace(folder) + '/';
    for (const std::string& place :
         {settings.file(Path::Results, waitingReportsName), settings.exchangeFile(waitingReportsName)}) {
        if (!base::fileExists(place)) continue;
        std::string text;
        try {
            text = base::readFile(place);
        } catch (const base::Error&) {
            continue;
        }
        for (const std::string& waitsFor : waitingEntryFiles(text)) {
            const std::string target = canonicalPlace(waitsFor);
            if (target == ownReport || target.starts_with(ownFolder)) add(place, true);
        }
    }
}

}  // namespace

std::vector<std::string> personalFilesOf(const VvorSettings& settings, std::string_view vvorDirectory,
                                         std::string_view code) {
    std::vector<std::string> found;
    addPersonalFiles(settings, code, found);
    if (const std::optional<VvorSettings> installation = installationSettings(settings, vvorDirectory);
        installation && samePlace(installation->path(Path::PersonCodes), settings.path(Path::PersonCodes)))
        addPersonalFiles(*installation, code, found);
    return found;
}

std::string leftFilesText(std::string_view code, const std::vector<std::string>& files, bool german) {
    const std::string name(code);
    const std::string list = base::join(files, "\n");
    return german ? "Keine Person hat den Code " + name + ", aber seine Dateien sind noch da:\n" + list
                  : "No person has the code " + name + ", but its files are still there:\n" + list;
}

std::string leftFilesRefusal(std::string_view code, const std::vector<std::string>& files, bool german) {
    return leftFilesText(code, files, german) +
           (german ? "\nBitte wählen Sie einen anderen Code." : "\nPlease choose another code.");
}

}  // namespace formats
