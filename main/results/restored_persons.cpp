#include "main/results/restored_persons.h"

#include <algorithm>
#include <filesystem>

#include "base/file.h"
#include "base/path.h"
#include "formats/person.h"
#include "formats/person_files.h"
#include "formats/tar_listing.h"
#include "main/person/person.h"
#include "main/results/backup_folders.h"
#include "main/results/backup_words.h"
#include "main/state/languages.h"
#include "main/state/messages.h"

namespace hub {

using namespace backup;

bool chosenPersonHasCodeFile(const ProgramState& state) {
    return base::fileExists(
        base::joinPath(state.settings.path(Path::PersonCodes), formats::sanitisedPersonCode(state.person.code)));
}

std::string followRestoredPerson(ProgramState& state, const BackupResult& result, const BackupPlan& plan,
                                 bool hadCodeFile) {
    const RestoreOutcome outcome = restoreOutcome(result, plan);
    // A restore that replaced nothing left the person's file as it was; a person who had none has nothing restored.
    if ((outcome != RestoreOutcome::Restored && outcome != RestoreOutcome::Incomplete) || !hadCodeFile) return {};
    const std::string code = state.person.code;
    // Their results now are those of the backup, and so is the record that goes with them.
    const PersonFile file = readPersonFile(state, state.settings.path(Path::PersonCodes), code, PersonFileUse::Choose);
    if (file.person) {
        if (*file.person != state.person) {
            state.person = *file.person;
            WritePDat(state);
        }
        return {};
    }
    // A damaged file has been named, and the person stays chosen, as its message says.
    if (file.damaged) return {};
    state.person = state.menu.guest;
    WritePDat(state);
    return germanOrEnglish(
        state,
        "Die zuvor gewählte Person " + code +
            " ist nicht unter den wiederhergestellten Personen; jetzt ist der Gast gewählt.",
        "The person " + code + " chosen before is not among the restored persons; the guest is chosen now.");
}

namespace {

/// The settings whose persons have the code files of `codesFolder`, with the folder they are read from, for the files
/// that New person would find of a code there: the settings in use, or the installation's where a step replaces its
/// person codes from a data folder of its own. Nothing for another folder, whose persons no settings name.
std::optional<std::pair<formats::VvorSettings, std::string>> personsOf(const ProgramState& state,
                                                                       const std::string& codesFolder) {
    if (formats::samePlace(codesFolder, state.settings.path(Path::PersonCodes)))
        return std::pair{state.settings, state.vvorDirectory};
    std::optional<formats::VvorSettings> own = formats::installationSettings(state.settings, state.vvorDirectory);
    if (!own || !formats::samePlace(codesFolder, own->path(Path::PersonCodes))) return std::nullopt;
    std::string folder = own->path(Path::Programs);
    return std::pair{std::move(*own), std::move(folder)};
}

/// Every folder of results, person codes or series that the steps replace, as New person names the files in them.
std::vector<std::string> replacedFolders(const ProgramState& state, const BackupPlan& plan) {
    std::vector<std::string> folders;
    for (const Path path : dataFolders) {
        if (std::ranges::find(plan.leftOut, path) == plan.leftOut.end())
            folders.push_back(formats::canonicalPlace(state.settings.path(path)));
    }
    for (const NamedFolder& named : plan.beyondSettings) folders.push_back(formats::canonicalPlace(named.folder));
    return folders;
}

bool liesIn(const std::string& path, const std::string& folder) {
    return path == folder || path.starts_with(folder.ends_with('/') ? folder : folder + '/');
}

/// The code files in `folder`, by their names, which are the codes.
std::vector<std::string> codesIn(const std::string& folder) {
    std::vector<std::string> codes;
    for (const std::string& name : base::listFiles(folder))
        if (formats::isSafePersonCode(name)) codes.push_back(name);
    return codes;
}

}  // namespace

std::string restoredPersonsRefusal(const ProgramState& state, const std::string& folder, const BackupPlan& plan) {
    if (!plan.suiteRestore) return {};
    const std::optional<std::string> codesFolder = destination(state, plan, Path::PersonCodes);
    if (!codesFolder) return {};
    const auto persons = personsOf(state, *codesFolder);
    if (!persons) return {};
    std::vector<std::string> codes;
    try {
        codes = formats::tarTopFiles(base::joinPath(folder, codesArchiveName));
    } catch (const base::Error&) {
        return {};
    }
    const std::vector<std::string> replaced = replacedFolders(state, plan);
    const bool german = state.settings.languageCode == "D";
    std::string text;
    size_t refused = 0;
    for (const std::string& code : codes) {
        if (!formats::isSafePersonCode(code) || base::fileExists(base::joinPath(*codesFolder, code))) continue;
        std::vector<std::string> files = formats::personalFilesOf(persons->first, persons->second, code);
        // What lies in a folder that the restore replaces goes with it; the rest stays and would be the person's.
        std::erase_if(files, [&](const std::string& file) {
            return std::ranges::any_of(replaced, [&](const std::string& gone) { return liesIn(file, gone); });
        });
        if (files.empty()) continue;
        addParagraph(text, formats::leftFilesText(code, files, german));
        ++refused;
    }
    if (text.empty()) return {};
    const std::string shown = shownChoice(folder);
    addParagraph(text, refused == 1 ? germanOrEnglish(state,
                                                      "Die Sicherung im Ordner\n" + shown +
                                                          "\nenthält eine Person dieses Codes, und die "
                                                          "Wiederherstellung gäbe ihr diese Dateien. Bitte entfernen "
                                                          "Sie sie zuerst oder verschieben Sie sie an einen anderen "
                                                          "Ort. Es wurde nichts ersetzt.",
                                                      "The backup in the folder\n" + shown +
                                                          "\nholds a person of this code, and the restore would give "
                                                          "these files to that person. Please remove them first, or "
                                                          "move them elsewhere. Nothing was replaced.")
                                    : germanOrEnglish(state,
                                                      "Die Sicherung im Ordner\n" + shown +
                                                          "\nenthält Personen dieser Codes, und die "
                                                          "Wiederherstellung gäbe ihnen diese Dateien. Bitte entfernen "
                                                          "Sie sie zuerst oder verschieben Sie sie an einen anderen "
                                                          "Ort. Es wurde nichts ersetzt.",
                                                      "The backup in the folder\n" + shown +
                                                          "\nholds persons of these codes, and the restore would give "
                                                          "these files to them. Please remove them first, or move "
                                                          "them elsewhere. Nothing was replaced."));
    return text;
}

PersonsBefore::PersonsBefore(const ProgramState& state, const BackupPlan& plan) {
    std::vector<std::string> watched{state.settings.path(Path::PersonCodes)};
    if (const auto own = formats::installationSettings(state.settings, state.vvorDirectory))
        watched.push_back(own->path(Path::PersonCodes));
    for (const NamedFolder& named : plan.beyondSettings)
        if (named.kind == Path::PersonCodes) watched.push_back(named.folder);
    for (const std::string& folder : watched) {
        const auto persons = personsOf(state, folder);
        if (!persons || std::ranges::any_of(codes_, [&](const Codes& seen) {
                return formats::samePlace(seen.settings.path(Path::PersonCodes), folder);
            }))
            continue;
        codes_.push_back({persons->first, persons->second, codesIn(persons->first.path(Path::PersonCodes))});
    }
    // Where a person's files lie, of every code: only after the steps is it known which codes they brought back.
    const auto stampAll = [&](const std::string& folder) {
        const std::string top = formats::canonicalPlace(folder);
        std::error_code failure;
        // Stepped with the error kept, as a folder that cannot be read on to its end must not end the program.
        for (std::filesystem::directory_iterator entry(top, failure), end; !failure && entry != end;
             entry.increment(failure)) {
            const std::string path = entry->path().string();
            files_.emplace(path, FileStamp::of(path));
        }
    };
    for (const Codes& persons : codes_) {
        std::vector<formats::VvorSettings> places{persons.settings};
        if (auto own = formats::installationSettings(persons.settings, persons.vvorDirectory))
            places.push_back(std::move(*own));
        for (const formats::VvorSettings& settings : places) {
            const formats::PersonFiles any = formats::PersonFiles::of(settings, "X");
            stampAll(base::folderOf(any.series));
            stampAll(base::folderOf(base::withoutSeparator(any.folder)));
            stampAll(settings.reportsFolder());
        }
    }
}

std::vector<LeftPersonFiles> PersonsBefore::leftToRestored() const {
    std::vector<LeftPersonFiles> left;
    for (const Codes& persons : codes_) {
        for (const std::string& code : codesIn(persons.settings.path(Path::PersonCodes))) {
            if (std::ranges::find(persons.codes, code) != persons.codes.end()) continue;
            std::vector<std::string> files = formats::personalFilesOf(persons.settings, persons.vvorDirectory, code);
            // A file that the steps wrote, or a folder that they made anew, came with the person.
            std::erase_if(files, [&](const std::string& file) {
                const auto before = files_.find(file);
                return before == files_.end() || !before->second.unchangedIn(FileStamp::of(file));
            });
            if (!files.empty()) left.push_back({code, std::move(files)});
        }
    }
    return left;
}

std::string restoredLeftFilesText(const ProgramState& state, const std::vector<LeftPersonFiles>& left) {
    std::string text;
    for (const auto& [code, files] : left) {
        const std::string list = base::join(files, "\n");
        addParagraph(text,
                     germanOrEnglish(state,
                                     "Die Wiederherstellung hat den Personencode " + code +
                                         " zurückgebracht, den zuvor keine Person hatte, aber Dateien dieses Codes, "
                                         "die sie nicht zurückgebracht hat, sind noch da:\n" +
                                         list +
                                         "\nDie Person übernimmt sie nun als ihre eigenen: Bitte prüfen Sie sie, und "
                                         "entfernen Sie die, die ihr nicht gehören.",
                                     "The restore has brought back the person code " + code +
                                         ", which no person had before it, but files of this code that it did not "
                                         "bring back are still there:\n" +
                                         list +
                                         "\nThe person now takes them as their own: please check them, and remove "
                                         "those that are not theirs."));
    }
    return text;
}

}  // namespace hub
