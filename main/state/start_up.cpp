#include "main/state/start_up.h"

#include <filesystem>

#include "base/file.h"
#include "base/path.h"
#include "main/person/person.h"
#include "main/reports/kept_report.h"
#include "main/results/kept_results.h"
#include "main/state/languages.h"
#include "main/state/settings.h"

namespace hub {
namespace {

using formats::Path;

/// The folder and, where `withSubfolders`, each folder in it: the persons' own folders.
void removeLeftTemporaries(const std::string& folder, bool withSubfolders) {
    base::removeLeftTemporaries(folder);
    if (!withSubfolders) return;
    std::error_code error;
    // Stepped with the error kept, as a folder that cannot be read on to its end must not end the program.
    for (std::filesystem::directory_iterator entry(base::resolvePath(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code asked;
        if (!entry->is_symlink(asked) && entry->is_directory(asked))
            base::removeLeftTemporaries(entry->path().string());
    }
}

/// What a program that was stopped while it wrote a file left of it under its temporary name, in every folder where
/// this program and the exercises write: such files would otherwise stay for good beside the real ones.
void removeLeftTemporaries(const ProgramState& state) {
    const formats::VvorSettings& settings = state.settings;
    removeLeftTemporaries(state.vvorDirectory.empty() ? "." : state.vvorDirectory, false);
    for (const Path folder : {Path::Results, Path::Exchange, Path::Tables, Path::PersonCodes})
        removeLeftTemporaries(settings.path(folder), false);
    removeLeftTemporaries(settings.reportsFolder(), false);
    removeLeftTemporaries(settings.file(Path::Results, "R\\"), false);
    removeLeftTemporaries(settings.file(Path::Results, "v\\"), false);
    removeLeftTemporaries(settings.printoutsFolder(), false);
    removeLeftTemporaries(settings.file(Path::Results, "VV\\"), true);
    removeLeftTemporaries(settings.path(Path::Series), false);
    removeLeftTemporaries(settings.file(Path::Series, "PS\\"), true);
}

}  // namespace

void loadInstallation(ProgramState& state) {
    ReadVvor(state);
    removeLeftTemporaries(state);
    loadLanguage(state);
    WritePDat(state);
    storeWaitingResults(state);
    addKeptReports(state);
}

}  // namespace hub
