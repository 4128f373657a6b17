#include "main/results/backup.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <memory>

#include "base/file.h"
#include "base/path.h"
#include "formats/error_log.h"
#include "formats/person.h"
#include "formats/person_files.h"
#include "formats/tar_listing.h"
#include "formats/text_file.h"
#include "main/person/person.h"
#include "main/runner/processes.h"
#include "main/state/languages.h"
#include "main/state/messages.h"

namespace hub {

namespace {

using formats::Path;

/// The names that the shipped scripts give the files of a backup.
constexpr const char* recordName = "velmora-backup.txt";
constexpr const char* unfinishedMarkName = "velmora-backup.unfinished";
constexpr const char* resultsArchiveName = "velmora-results.tar";
constexpr const char* codesArchiveName = "velmora-codes.tar";
constexpr std::array keptAsideNames{"before-restore-results.tar", "before-restore-codes.tar",
                                    "before-restore-series.tar"};

std::optional<base::DateTime> compactDateTime(const std::string& date, const std::string& time) {
    const auto number = [](const std::string& text, size_t at, size_t length) {
        int value = -1;
        if (at + length > text.size()) return -1;
        const char* first = text.data() + at;
        const auto [end, error] = std::from_chars(first, first + length, value);
        return error == std::errc() && end == first + length ? value : -1;
    };
    base::DateTime made{.year = number(date, 0, 4),
                        .month = number(date, 4, 2),
                        .day = number(date, 6, 2),
                        .hour = number(time, 0, 2),
                        .minute = number(time, 2, 2),
                        .second = number(time, 4, 2)};
    if (date.size() != 8 || made.year < 0 || made.month < 1 || made.month > 12 || made.day < 1 || made.day > 31 ||
        made.hour < 0 || made.hour > 23 || made.minute < 0 || made.minute > 59)
        return std::nullopt;
    return made;
}

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string when(const ProgramState& state, const base::DateTime& time) {
    const std::string clock = twoDigits(time.hour) + ':' + twoDigits(time.minute);
    return germanOrEnglish(state, time.dayFirst('.') + ", " + clock + " Uhr", time.monthFirst('/') + ", " + clock);
}

std::string unchecked(const ProgramState& state) {
    return germanOrEnglish(state,
                           "Diese Sicherung stammt von einer älteren Version und verzeichnet nicht, was sie enthält; "
                           "sie lässt sich nur zum Teil prüfen.",
                           "This backup was made by an older version and has no record of what it holds, so it can "
                           "be checked only in part.");
}

/// The programs that a script runs know nothing of suite paths.
std::string hostFolder(const std::string& folder) {
    const std::string path = folder.empty() ? "." : base::resolvePath(folder);
    return path.ends_with('/') ? path : path + '/';
}

/// Enough of a program's error output to show what stopped it: its last lines.
std::string lastLines(const std::string& output) {
    constexpr size_t shown = 4;
    std::vector<std::string> lines;
    for (const std::string& line : base::splitLines(output)) {
        if (!base::trim(line).empty()) lines.push_back(base::trimRight(line, " \r\t"));
    }
    if (lines.size() > shown) lines.erase(lines.begin(), lines.end() - shown);
    return base::join(lines, "\n");
}

/// What the failed steps met, for the dialog's last line.
std::string causes(const ProgramState& state, const BackupResult& result) {
    std::string text;
    for (const StepFailure& failure : result.failures) {
        if (!failure.cause.empty()) text += '\n' + failure.cause;
    }
    return text.empty() ? text : "\n\n" + germanOrEnglish(state, "Ursache:", "Cause:") + text;
}

/// The host's full spelling, with links followed and "." and ".." gone, ending with a separator.
std::string comparablePath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code failure;
    fs::path full = fs::absolute(path.empty() ? fs::path(".") : fs::path(base::resolvePath(path)), failure);
    const fs::path canonical = fs::weakly_canonical(full, failure);
    std::string text = (failure ? full.lexically_normal() : canonical).string();
    while (text.size() > 1 && text.ends_with('/')) text.pop_back();
    return text == "/" ? text : text + '/';
}

/// A folder of the settings as the user finds it: in full, without its final separator.
std::string shownFolder(const std::string& path) {
    const std::string full = comparablePath(path);
    return full.size() > 1 ? full.substr(0, full.size() - 1) : full;
}

std::string kindOf(const ProgramState& state, Path path) {
    if (path == Path::PersonCodes) return germanOrEnglish(state, "Personencodes", "person codes");
    if (path == Path::Series) return germanOrEnglish(state, "Serien", "series");
    return germanOrEnglish(state, "Ergebnisse", "results");
}

/// The folders that a backup takes, in the order in which it names them.
constexpr std::array dataFolders{Path::Results, Path::PersonCodes, Path::Series};

/// The kinds of data that a run takes, in a sentence: "results, person codes and series"; empty when it takes none.
std::string kindsHeld(const ProgramState& state, const std::vector<Path>& leftOut) {
    std::vector<std::string> kinds;
    for (const Path path : dataFolders) {
        if (std::ranges::find(leftOut, path) == leftOut.end()) kinds.push_back(kindOf(state, path));
    }
    if (kinds.empty()) return {};
    const std::string last = kinds.back();
    kinds.pop_back();
    return kinds.empty() ? last : base::join(kinds, ", ") + germanOrEnglish(state, " und ", " and ") + last;
}

/// "Person codes: folder".
std::string folderLine(const ProgramState& state, Path kind, const std::string& folder) {
    std::string name = kindOf(state, kind);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + ": " + folder;
}

/// The folders that a run takes, one a line.
std::string foldersHeld(const ProgramState& state, const std::vector<Path>& leftOut) {
    std::string lines;
    for (const Path path : dataFolders) {
        if (std::ranges::find(leftOut, path) != leftOut.end()) continue;
        lines += (lines.empty() ? "" : "\n") + folderLine(state, path, shownFolder(state.settings.path(path)));
    }
    return lines;
}

enum class LeftOutWhen { SaveAsked, Saved, RestoreAsked, Restored };

/// What the steps leave out, and what that means for the backup or the restore; empty when they leave out nothing.
std::string leftOutText(const ProgramState& state, const std::vector<Path>& leftOut, LeftOutWhen when) {
    if (leftOut.empty()) return {};
    const std::string script = shownFolder(backupScriptPath(state));
    std::string german = "Die Schritte des Skripts\n" + script + "\nlassen ";
    std::string english = "The steps of the script\n" + script + "\nleave out ";
    for (size_t i = 0; i < leftOut.size(); ++i) {
        const std::string folder = shownFolder(state.settings.path(leftOut[i]));
        german += std::string(i == 0 ? "" : "\nund ") + "die " + kindOf(state, leftOut[i]) + " im Ordner\n" + folder;
        english +=
            std::string(i == 0 ? "" : "\nand ") + "the " + kindOf(state, leftOut[i]) + " in the folder\n" + folder;
    }
    german += "\naus. ";
    english += "\n";
    switch (when) {
        case LeftOutWhen::SaveAsked:
            return germanOrEnglish(state, german + "Die Sicherung wird sie nicht enthalten.",
                                   english + "The backup will not hold them.");
        case LeftOutWhen::Saved:
            return germanOrEnglish(state, german + "Diese Sicherung enthält sie nicht.",
                                   english + "This backup does not hold them.");
        case LeftOutWhen::RestoreAsked:
            return germanOrEnglish(state, german + "Die Wiederherstellung bringt sie nicht zurück.",
                                   english + "The restore will not put them back.");
        case LeftOutWhen::Restored:
            return germanOrEnglish(state, german + "Sie wurden nicht wiederhergestellt.",
                                   english + "They were not restored.");
    }
    return {};
}

/// The folders that the steps take or replace though the settings in use do not name them; empty when there are none.
std::string beyondSettingsText(const ProgramState& state, const BackupPlan& plan, LeftOutWhen when) {
    if (plan.beyondSettings.empty()) return {};
    std::string lines;
    for (const NamedFolder& named : plan.beyondSettings) lines += '\n' + folderLine(state, named.kind, named.folder);
    switch (when) {
        case LeftOutWhen::SaveAsked:
            return germanOrEnglish(state, "Die Schritte nehmen auch Ordner auf, die die Einstellungen nicht nennen:",
                                   "The steps also take folders that the settings in use do not name:") +
                   lines;
        case LeftOutWhen::Saved:
            return germanOrEnglish(state, "Die Sicherung enthält auch Ordner, die die Einstellungen nicht nennen:",
                                   "The backup also holds folders that the settings in use do not name:") +
                   lines;
        case LeftOutWhen::RestoreAsked:
            return germanOrEnglish(state, "Die Schritte ersetzen auch Ordner, die die Einstellungen nicht nennen:",
                                   "The steps also replace folders that the settings in use do not name:") +
                   lines;
        case LeftOutWhen::Restored:
            return germanOrEnglish(state, "Die Schritte haben auch Ordner ersetzt, die die Einstellungen nicht nennen:",
                                   "The steps also replaced folders that the settings in use do not name:") +
                   lines;
    }
    return {};
}

/// Adds `paragraph` after a blank line, where there is one.
void addParagraph(std::string& text, const std::string& paragraph) {
    if (!paragraph.empty()) text += (text.empty() ? "" : "\n\n") + paragraph;
}

/// "Finished." only where the run held everything that the settings name.
std::string finishedText(const ProgramState& state, const std::vector<Path>& leftOut) {
    return leftOut.empty() ? state.texts[MenuText::finished]
                           : germanOrEnglish(state, "Alle Schritte sind gelaufen.", "All steps have run.");
}

/// Whether a step's word, as a run expands it, is `folder` or the files in it.
bool namesFolder(const std::string& word, const std::string& folder) {
    std::string place = base::resolvePath(base::withoutSeparator(word));
    if (const size_t slash = place.rfind('/');
        slash != std::string::npos && place.find_first_of("*?", slash) != std::string::npos)
        place.erase(std::max<size_t>(slash, 1));
    return !place.empty() && formats::samePlace(place, folder);
}

class BackupRun {
public:
    BackupRun(ProgramState& state, const std::string& folder, const BackupListener& listener)
        : state_(state), folder_(folder), listener_(listener) {}

    /// Nothing when the step worked, else what it failed with.
    std::optional<StepFailure> step(const std::string& line) {
        const std::string capitals = base::upper(line);
        if (base::contains(capitals, "COPY")) return copy(line);
        const bool archives = base::contains(capitals, "LHA.EXE") && base::contains(capitals, "%1BB");
        if (archives && refusesToReplace(expand("%1BB.lzh"))) return {};
        Command command = parseCommand(state_, line);
        if (!archives && base::contains(capitals, "ANONYM")) command.arguments.resize(2);
        return run(command);
    }

private:
    // Words are expanded one by one, so that blanks and quotes in a folder's name cannot change a step's meaning.
    std::string expand(const std::string& word) const {
        const std::string expanded = ExpandPathTemplate(state_, word, folder_);
        return word.starts_with('%') ? base::resolvePath(expanded) : expanded;
    }

    bool refusesToReplace(const std::string& path) const {
        return base::fileExists(path) && !listener_.mayOverwrite(path);
    }

    std::optional<StepFailure> copy(const std::string& line) {
        formats::Tokens words(line, " ");
        words.text();
        const std::string source = expand(words.text());
        const std::string pattern = words.text();
        const std::string destination = expand(pattern);
        if (!source.empty() && base::resolvePath(source) == base::resolvePath(destination)) return {};
        if (base::contains(pattern, "%1") && refusesToReplace(destination)) return {};

        const std::string text = "copy " + source + ' ' + destination;
        listener_.log(text);
        try {
            base::copyFile(source, destination);
            return {};
        } catch (const base::Error& error) {
            fail(text + " (" + formats::FileErrorText(error) + ')', {});
            return StepFailure{.exitCode = std::nullopt,
                               .cause = error.detail() + ": " + formats::FileErrorText(error)};
        }
    }

    std::optional<StepFailure> run(Command command) {
        command.program = expand(command.program);
        for (std::string& argument : command.arguments) argument = expand(argument);
        const std::string text = commandText(command);
        listener_.log(text);
        // Shared, as the command may be kept after the step, for instance to show which program runs.
        const auto errors = std::make_shared<std::string>();
        command.errorOutput = [errors](std::string_view piece) {
            // A program that complains of every file it reads must not fill the memory; its end tells the cause.
            constexpr size_t kept = 1 << 16;
            *errors += piece;
            if (errors->size() > 2 * kept) errors->erase(0, errors->size() - kept);
        };
        const std::optional<int> exitCode = runForExitCode(state_, command);
        if (exitCode == 0) return {};
        const std::string cause = lastLines(*errors);
        fail(text, cause);
        return StepFailure{.exitCode = exitCode, .cause = cause};
    }

    void fail(const std::string& step, const std::string& cause) {
        listener_.log(state_.texts[LanguageText::stepFailed] + ' ' + step + (cause.empty() ? "" : '\n' + cause));
        LogError(state_, "MAIN:Results-Backup failed: " + step +
                             (cause.empty() ? "" : " (" + base::replace(cause, "\n", " / ") + ')'));
    }

    ProgramState& state_;
    const std::string& folder_;
    const BackupListener& listener_;
};

}  // namespace

std::string backupScriptPath(const ProgramState& state) {
    const bool logbook = state.settings.generalFlags.has(formats::General::Logbook);
    return state.settings.file(Path::Programs, logbook ? "VBACKJ" : "VBACK");
}

BackupScript readBackupScript(const ProgramState& state, BackupDirection direction) {
    auto reader = base::FieldReader::open(backupScriptPath(state), state.codePage());
    if (direction == BackupDirection::Restore) formats::SkipToStarLine(reader, 3);
    BackupScript script{.proposedFolder = base::replace(reader.line(), "%3", state.settings.path(Path::Results))};
    while (!reader.atEnd()) {
        const std::string line = reader.line();
        if (line.starts_with("***")) break;
        script.steps.push_back(line);
    }
    return script;
}

std::string ExpandPathTemplate(const ProgramState& state, const std::string& text, const std::string& folder) {
    const auto folderFor = [&](char digit) -> const std::string* {
        if (digit == '0') return &state.settings.path(Path::Programs);
        if (digit == '1') return &folder;
        if (digit == '3') return &state.settings.path(Path::Results);
        if (digit == '4') return &state.settings.path(Path::Tables);
        if (digit == '2') return &state.settings.path(Path::Series);
        if (digit == '8') return &state.settings.path(Path::PersonCodes);
        return nullptr;
    };
    std::string expanded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (const std::string* meant = text[i] == '%' ? folderFor(text[i + 1]) : nullptr) {
            expanded += hostFolder(*meant);
            ++i;
        } else {
            expanded += text[i];
        }
    }
    return expanded;
}

std::vector<Path> foldersLeftOut(const ProgramState& state, const std::vector<std::string>& steps,
                                 const std::string& folder) {
    std::vector<std::string> words;
    for (const std::string& step : steps) {
        Command command = parseCommand(state, step);
        words.push_back(command.program);
        words.insert(words.end(), command.arguments.begin(), command.arguments.end());
    }
    std::vector<Path> leftOut;
    for (const Path path : dataFolders) {
        const std::string& data = state.settings.path(path);
        if (std::ranges::none_of(words, [&](const std::string& word) {
                return namesFolder(ExpandPathTemplate(state, word, folder), data);
            }))
            leftOut.push_back(path);
    }
    return leftOut;
}

BackupPlan planBackup(const ProgramState& state, const std::vector<std::string>& steps, const std::string& folder,
                      BackupDirection direction) {
    BackupPlan plan{.leftOut = foldersLeftOut(state, steps, folder), .steps = steps.size()};
    const auto beyond = [&](Path kind, const std::string& named) {
        if (formats::samePlace(named, state.settings.path(kind))) return;
        const std::string shown = shownFolder(named);
        if (std::ranges::none_of(plan.beyondSettings, [&](const NamedFolder& other) {
                return other.kind == kind && formats::samePlace(other.folder, shown);
            }))
            plan.beyondSettings.push_back({kind, shown});
    };
    const bool restore = direction == BackupDirection::Restore;
    const std::string suiteScript = state.settings.file(Path::Programs, restore ? "restore.sh" : "save.sh");
    // Where the settings are a data folder's, a step may still name the installation's folders, as an older
    // script does: every data folder that shares them loses what a restore replaces there.
    const std::optional<formats::VvorSettings> own = formats::installationSettings(state.settings, state.vvorDirectory);
    for (size_t i = 0; i < steps.size(); ++i) {
        const Command command = parseCommand(state, steps[i]);
        std::vector<std::string> words{ExpandPathTemplate(state, command.program, folder)};
        for (const std::string& argument : command.arguments)
            words.push_back(ExpandPathTemplate(state, argument, folder));
        // The suite's scripts are handed the backup folder, for a restore the folder that keeps the present state,
        // then the results, codes and series, whichever folders these are.
        const size_t data = restore ? 4 : 3;
        if (words.size() >= data + 3 && formats::samePlace(words[1], suiteScript) &&
            formats::samePlace(words[2], hostFolder(folder))) {
            for (size_t k = 0; k < dataFolders.size(); ++k) beyond(dataFolders[k], words[data + k]);
            if (restore && !plan.suiteRestore) {
                plan.suiteRestore = i;
                for (const char* name : keptAsideNames)
                    plan.keptAside.push_back(base::resolvePath(base::joinPath(words[3], name)));
            }
            continue;
        }
        if (!own) continue;
        for (const Path kind : dataFolders) {
            const std::string& theirs = own->path(kind);
            if (std::ranges::any_of(words, [&](const std::string& word) { return namesFolder(word, theirs); }))
                beyond(kind, theirs);
        }
    }
    std::ranges::stable_sort(plan.beyondSettings, {}, [](const NamedFolder& named) {
        return std::ranges::find(dataFolders, named.kind) - dataFolders.begin();
    });
    return plan;
}

BackupResult runBackupSteps(ProgramState& state, const std::vector<std::string>& steps, const std::string& folder,
                            const BackupListener& listener) {
    BackupRun run(state, folder, listener);
    BackupResult result;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (auto failure = run.step(steps[i])) {
            failure->step = i;
            result.failures.push_back(*failure);
        }
    }
    return result;
}

FileStamp FileStamp::of(const std::string& path) {
    FileStamp stamp{.path = path};
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return stamp;
    stamp.there = true;
    stamp.folder = S_ISDIR(status.st_mode);
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = static_cast<unsigned long long>(status.st_size);
    stamp.modified = static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
    stamp.changed = static_cast<long long>(status.st_ctim.tv_sec) * 1000000000LL + status.st_ctim.tv_nsec;
    return stamp;
}

bool FileStamp::unchangedIn(const FileStamp& now) const {
    if (!there || !now.there || folder != now.folder) return false;
    return folder ? device == now.device && inode == now.inode : *this == now;
}

KeptCopies::KeptCopies(const BackupPlan& plan) {
    for (const std::string& path : plan.keptAside) before_.push_back(FileStamp::of(path));
}

std::vector<std::string> KeptCopies::written() const {
    std::vector<std::string> paths;
    for (const FileStamp& before : before_) {
        const FileStamp now = FileStamp::of(before.path);
        if (now.there && now != before) paths.push_back(before.path);
    }
    return paths;
}

BackupRecord readBackupRecord(const std::string& folder) {
    BackupRecord record;
    if (base::fileExists(base::joinPath(folder, unfinishedMarkName))) record.unfinished = record.found = true;
    const std::string recordPath = base::resolvePath(base::joinPath(folder, recordName));
    if (base::fileExists(recordPath)) {
        record.recorded = record.found = true;
        try {
            // Its first line is "Velmora backup yyyymmdd hhmmss".
            const auto lines = base::splitLines(base::readFile(recordPath));
            const auto words = lines.empty() ? std::vector<std::string>() : base::split(lines.front(), ' ');
            if (words.size() >= 4) record.made = compactDateTime(words[2], base::trimRight(words[3], " \r"));
            // Then "part size checksum folder", the folder's name being the rest of the line.
            for (size_t i = 1; i < lines.size(); ++i) {
                const std::string line = base::trimRight(lines[i], "\r");
                size_t at = 0;
                for (int blank = 0; blank < 3 && at != std::string::npos; ++blank)
                    at = line.find(' ', at + (blank > 0));
                if (at != std::string::npos && at + 1 < line.size())
                    record.takenFrom[line.substr(0, line.find(' '))] = line.substr(at + 1);
            }
        } catch (const base::Error&) {
            // The restore refuses a record that it cannot read; the question just names no date.
        }
        if (record.made) return record;
    }
    struct stat status {};
    if (::stat(base::resolvePath(base::joinPath(folder, resultsArchiveName)).c_str(), &status) == 0) {
        record.found = true;
        std::tm local{};
        if (localtime_r(&status.st_mtime, &local)) record.made = base::DateTime::from(local);
    }
    return record;
}

RestoreOutcome restoreOutcome(const BackupResult& result, const BackupPlan& plan) {
    if (result.succeeded()) return RestoreOutcome::Restored;
    // The suite's restore refuses before it replaces anything; any other failure may have come after something was
    // replaced, and so may any other step.
    if (!plan.suiteRestore || plan.steps != 1) return RestoreOutcome::Incomplete;
    const auto refusal = [&](const StepFailure& failure) {
        return failure.step == *plan.suiteRestore && failure.exitCode && *failure.exitCode >= 2 &&
               *failure.exitCode <= 5;
    };
    if (!std::ranges::all_of(result.failures, refusal)) return RestoreOutcome::Incomplete;
    return static_cast<RestoreOutcome>(*result.failures.front().exitCode);
}

std::string refusedBackupFolder(const ProgramState& state, const std::string& folder, BackupDirection direction) {
    const struct {
        Path path;
        const char* german;
        const char* english;
    } taken[] = {{Path::Results, "Ergebnisse", "results"},
                 {Path::PersonCodes, "Personencodes", "person codes"},
                 {Path::Series, "Serien", "series"}};
    const std::string chosen = comparablePath(folder);
    for (const auto& [path, german, english] : taken) {
        const std::string data = comparablePath(state.settings.path(path));
        if (!chosen.starts_with(data)) continue;
        // In full: the settings may spell it relative to a working folder that the user does not see.
        const std::string shownData = data.size() > 1 ? data.substr(0, data.size() - 1) : data;
        const bool same = chosen == data;
        const std::string shown = base::resolvePath(folder);
        if (direction == BackupDirection::Save) {
            return germanOrEnglish(
                state,
                "Im Ordner\n" + shown + "\nkann keine Sicherung angelegt werden. Er " +
                    (same ? "ist der" : "liegt im") + " Ordner der " + german + "\n" + shownData +
                    "\nden die Sicherung mit speichert: Ihr Archiv enthielte eine halb geschriebene Kopie ihrer "
                    "selbst, und keine Wiederherstellung könnte sie übernehmen.\n\nBitte wählen Sie einen Ordner "
                    "außerhalb der Ergebnisse, Personencodes und Serien, am besten auf einem Wechseldatenträger.",
                "No backup can be made in the folder\n" + shown + "\nIt " + (same ? "is" : "lies inside") + " the " +
                    english + " folder\n" + shownData +
                    "\nwhich the backup saves: its archive would hold a half-written copy of itself, and no restore "
                    "could take it.\n\nPlease choose a folder outside the results, person codes and series, best on "
                    "a removable drive.");
        }
        return germanOrEnglish(state,
                               "Aus dem Ordner\n" + shown + "\nkann keine Sicherung wiederhergestellt werden. Er " +
                                   (same ? "ist der" : "liegt im") + " Ordner der " + german + "\n" + shownData +
                                   "\nden die Wiederherstellung ersetzt; die Sicherung ginge mit ihm verloren.",
                               "No backup can be restored from the folder\n" + shown + "\nIt " +
                                   (same ? "is" : "lies inside") + " the " + english + " folder\n" + shownData +
                                   "\nwhich the restore replaces, so that the backup would be lost with it.");
    }
    return {};
}

std::string unrestorableBackup(const ProgramState& state, const std::string& folder, const BackupRecord& record,
                               const BackupPlan& plan) {
    // Steps of the user's own restore from files that only they know.
    if (!plan.suiteRestore) return {};
    const std::string shown = base::resolvePath(folder);
    if (!record.found) {
        return germanOrEnglish(state, "In diesem Ordner wurde keine Sicherung gefunden:\n",
                               "No backup was found in this folder:\n") +
               shown;
    }
    if (record.unfinished) {
        return germanOrEnglish(
            state,
            "Die Sicherung im Ordner\n" + shown +
                "\nist unvollständig: Sie wurde abgebrochen, während sie angelegt wurde, etwa weil das Laufwerk voll "
                "war oder zu früh abgezogen wurde. Sie lässt sich nicht wiederherstellen.",
            "The backup in the folder\n" + shown +
                "\nis incomplete: it was cut short while it was being made, for example by a full drive or a drive "
                "taken out too early. It cannot be restored.");
    }
    return {};
}

std::string saveQuestion(const ProgramState& state, const std::string& folder, const BackupPlan& plan) {
    const std::string held = foldersHeld(state, plan.leftOut);
    std::string text =
        germanOrEnglish(state, "Die Sicherung im Ordner\n", "The backup in the folder\n") + base::resolvePath(folder) +
        (held.empty() ? germanOrEnglish(state, "\nnimmt keinen der Ordner auf, die die Einstellungen nennen.",
                                        "\ntakes none of the folders that the settings name.")
                      : germanOrEnglish(state, "\nnimmt auf:\n", "\ntakes:\n") + held);
    addParagraph(text, beyondSettingsText(state, plan, LeftOutWhen::SaveAsked));
    addParagraph(text, leftOutText(state, plan.leftOut, LeftOutWhen::SaveAsked));
    return text + "\n\n" + germanOrEnglish(state, "Die Sicherung anlegen?", "Make the backup?");
}

std::string saveOutcomeText(const ProgramState& state, const BackupResult& result, const std::string& folder,
                            const BackupRecord& before, const BackupPlan& plan) {
    const std::vector<Path>& leftOut = plan.leftOut;
    const std::string omitted = leftOutText(state, leftOut, LeftOutWhen::Saved);
    if (result.succeeded()) {
        std::string text = finishedText(state, leftOut);
        addParagraph(text, beyondSettingsText(state, plan, LeftOutWhen::Saved));
        addParagraph(text, omitted);
        return text;
    }
    // The user must know whether the one good backup is gone: the folder is looked at again, as the restore would.
    const BackupRecord now = readBackupRecord(folder);
    const auto restorable = [](const BackupRecord& record) { return record.found && !record.unfinished; };
    std::string left;
    if (!restorable(now)) {
        left = germanOrEnglish(state, "Dieser Ordner enthält keine Sicherung, die sich wiederherstellen lässt.",
                               "This folder holds no backup that can be restored.");
    } else if (restorable(before) && now.made == before.made && now.recorded == before.recorded) {
        const std::string of = now.made ? ' ' + germanOrEnglish(state, "vom ", "of ") + when(state, *now.made) : "";
        left =
            germanOrEnglish(state,
                            "Die frühere Sicherung" + of +
                                " in diesem Ordner ist unverändert erhalten und lässt sich weiter wiederherstellen.",
                            "The earlier backup" + of + " in this folder is kept as it was and can still be restored.");
    }
    return state.texts[LanguageText::backupFailed] + (left.empty() ? "" : "\n\n" + left) +
           (omitted.empty() ? "" : "\n\n" + omitted) + causes(state, result);
}

namespace {

/// The folder that the steps put the data of `kind` in: one beyond the settings that they name, else the settings'
/// own; nothing where they leave it out.
std::optional<std::string> destination(const ProgramState& state, const BackupPlan& plan, Path kind) {
    const auto beyond = std::ranges::find(plan.beyondSettings, kind, &NamedFolder::kind);
    if (beyond != plan.beyondSettings.end()) return beyond->folder;
    if (std::ranges::find(plan.leftOut, kind) != plan.leftOut.end()) return std::nullopt;
    return state.settings.path(kind);
}

/// Where the archives of the backup come from other folders than those that the restore replaces.
std::string originText(const ProgramState& state, const BackupRecord& record, const BackupPlan& plan) {
    const struct {
        Path path;
        const char* part;
    } parts[] = {{Path::Results, "results"}, {Path::PersonCodes, "codes"}, {Path::Series, "series"}};
    std::string text;
    if (record.takenFrom.empty()) {
        // The script of an earlier version took the installation's person codes and series, also in a data folder.
        const std::optional<formats::VvorSettings> own =
            formats::installationSettings(state.settings, state.vvorDirectory);
        if (!own) return {};
        for (const Path path : {Path::PersonCodes, Path::Series}) {
            const std::optional<std::string> ours = destination(state, plan, path);
            if (!ours || formats::samePlace(own->path(path), *ours)) continue;
            if (text.empty())
                addParagraph(
                    text, germanOrEnglish(state, "Diese Sicherung verzeichnet nicht, aus welchen Ordnern sie stammt.",
                                          "This backup does not record the folders it was taken from."));
            const std::string kind = kindOf(state, path);
            addParagraph(text, germanOrEnglish(state,
                                               "Hat eine frühere Version sie in einem Datenordner angelegt, so "
                                               "enthält sie die " +
                                                   kind + " der Installation\n" + shownFolder(own->path(path)) +
                                                   "\nnicht die des Ordners\n" + shownFolder(*ours) +
                                                   "\nden die Wiederherstellung durch sie ersetzt.",
                                               "If an earlier version made it in a data folder, it holds the " + kind +
                                                   " of the installation\n" + shownFolder(own->path(path)) +
                                                   "\nnot those of the folder\n" + shownFolder(*ours) +
                                                   "\nwhich the restore replaces with them."));
        }
        return text;
    }
    for (const auto& [path, part] : parts) {
        const auto taken = record.takenFrom.find(part);
        const std::optional<std::string> ours = destination(state, plan, path);
        if (!ours || taken == record.takenFrom.end() || formats::samePlace(taken->second, *ours)) continue;
        const std::string kind = kindOf(state, path);
        addParagraph(text, germanOrEnglish(
                               state,
                               "Die " + kind + " dieser Sicherung stammen aus einem anderen Ordner:\n" + taken->second +
                                   "\nDie Wiederherstellung legt sie in den Ordner\n" + shownFolder(*ours),
                               "The " + kind + " of this backup were taken from another folder:\n" + taken->second +
                                   "\nThe restore puts them in the folder\n" + shownFolder(*ours)));
    }
    return text;
}

/// Where the suite's restore keeps the present state before it replaces anything.
std::string keptFirstText(const ProgramState& state, const BackupPlan& plan) {
    const bool inPrograms =
        formats::samePlace(base::folderOf(plan.keptAside.front()), state.settings.path(Path::Programs));
    return (inPrograms ? germanOrEnglish(state, "Ihr jetziger Stand wird zuvor im Programmordner aufbewahrt:\n",
                                         "Their present state is kept first in the program folder:\n")
                       : germanOrEnglish(state, "Ihr jetziger Stand wird zuvor aufbewahrt in:\n",
                                         "Their present state is kept first in:\n")) +
           base::join(plan.keptAside, "\n");
}

/// Steps of the user's own restore from files that only they know, and keep nothing aside unless they do it.
std::string userStepsText(const ProgramState& state) {
    return germanOrEnglish(state,
                           "Diese Schritte sind nicht die Wiederherstellung der Suite: Die Suite kann diese Sicherung "
                           "nicht prüfen, bevor sie laufen, und vom jetzigen Stand wird keine Kopie aufbewahrt.",
                           "These steps are not the suite's own restore: the suite cannot check this backup before "
                           "they run, and no copy of the present state is kept.");
}

}  // namespace

std::string restoreQuestion(const ProgramState& state, const std::string& folder, const BackupRecord& record,
                            const BackupPlan& plan) {
    const bool suite = plan.suiteRestore.has_value();
    const std::string shownFolder = base::resolvePath(folder);
    const std::string of =
        suite && record.made ? ' ' + germanOrEnglish(state, "vom ", "of ") + when(state, *record.made) : "";
    const std::string kinds = kindsHeld(state, plan.leftOut);
    std::string text =
        kinds.empty()
            // The steps restore none of the folders that the settings name: what they do is the script's own.
            ? germanOrEnglish(state, "Die Sicherung" + of + " im Ordner\n" + shownFolder + "\nwird wiederhergestellt.",
                              "The backup" + of + " in the folder\n" + shownFolder + "\nwill be restored.")
            : germanOrEnglish(state,
                              "Die " + kinds + " werden mit ihrem jetzigen Stand durch die der Sicherung" + of +
                                  " im Ordner\n" + shownFolder + "\nersetzt.\n\n" + foldersHeld(state, plan.leftOut),
                              "The " + kinds + " as they are now will be replaced by those of the backup" + of +
                                  " in the folder\n" + shownFolder + "\n\n" + foldersHeld(state, plan.leftOut));
    const std::string beyond = beyondSettingsText(state, plan, LeftOutWhen::RestoreAsked);
    addParagraph(text, beyond);
    if (!suite)
        addParagraph(text, userStepsText(state));
    else if (!kinds.empty() || !beyond.empty())
        addParagraph(text, keptFirstText(state, plan));
    addParagraph(text, leftOutText(state, plan.leftOut, LeftOutWhen::RestoreAsked));
    if (suite) {
        addParagraph(text, originText(state, record, plan));
        if (!record.recorded) addParagraph(text, unchecked(state));
    }
    return text + "\n\n" + germanOrEnglish(state, "Die Sicherung wiederherstellen?", "Restore the backup?");
}

namespace {

/// Which copies of the state before the restore it wrote.
std::string keptText(const ProgramState& state, const std::vector<std::string>& kept) {
    if (kept.empty())
        return germanOrEnglish(state, "Vom Stand vor der Wiederherstellung wurde keine Kopie aufbewahrt.",
                               "No copy of the state before the restore was kept.");
    return germanOrEnglish(state, "Der Stand vor der Wiederherstellung ist aufbewahrt in:\n",
                           "The state before the restore is kept in:\n") +
           base::join(kept, "\n");
}

std::string restoreVerdict(const ProgramState& state, RestoreOutcome outcome, const BackupRecord& record,
                           const BackupPlan& plan, const std::vector<std::string>& kept) {
    const std::string nothing = germanOrEnglish(state, "Es wurde nichts ersetzt. ", "Nothing was replaced. ");
    switch (outcome) {
        case RestoreOutcome::Restored:
            return finishedText(state, plan.leftOut) + ' ' + keptText(state, kept) +
                   (!plan.suiteRestore || record.recorded ? "" : "\n\n" + unchecked(state));
        case RestoreOutcome::Incomplete:
            return state.texts[LanguageText::backupFailed] + ' ' + keptText(state, kept);
        case RestoreOutcome::BackupIncomplete:
            return nothing + germanOrEnglish(state,
                                             "Die Sicherung in diesem Ordner fehlt, ist unvollständig oder beschädigt: "
                                             "Ein Archiv fehlt oder ist nicht so, wie die Sicherung es schrieb.",
                                             "The backup in this folder is missing, incomplete or damaged: an archive "
                                             "is missing or not as the backup wrote it.");
        case RestoreOutcome::NotPutAside:
            return nothing + germanOrEnglish(state,
                                             "Der jetzige Stand konnte nicht im Programmordner aufbewahrt werden. Ist "
                                             "das Laufwerk voll?",
                                             "The present state could not be kept in the program folder. Is the drive "
                                             "full?");
        case RestoreOutcome::NotUnpacked:
            return nothing + germanOrEnglish(state,
                                             "Die Sicherung konnte nicht neben den jetzigen Daten entpackt und an ihre "
                                             "Stelle gesetzt werden. Ist das Laufwerk voll?",
                                             "The backup could not be unpacked beside the present data and put in "
                                             "their place. Is the drive full?");
        case RestoreOutcome::FoldersOverlap:
            return nothing + germanOrEnglish(state,
                                             "Der Ordner der Sicherung oder der Programmordner liegt in einem Ordner, "
                                             "den die Wiederherstellung ersetzen würde.",
                                             "The folder of the backup or the program folder lies inside a folder that "
                                             "the restore would replace.");
    }
    return {};
}

}  // namespace

std::string restoreOutcomeText(const ProgramState& state, const BackupResult& result, const BackupRecord& record,
                               const BackupPlan& plan, const std::vector<std::string>& kept) {
    const RestoreOutcome outcome = restoreOutcome(result, plan);
    std::string text = restoreVerdict(state, outcome, record, plan, kept);
    if (outcome == RestoreOutcome::Restored || outcome == RestoreOutcome::Incomplete) {
        addParagraph(text, beyondSettingsText(state, plan, LeftOutWhen::Restored));
        addParagraph(text, leftOutText(state, plan.leftOut, LeftOutWhen::Restored));
    }
    return text + causes(state, result);
}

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
    const std::string shown = base::resolvePath(folder);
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
        for (const auto& entry : std::filesystem::directory_iterator(top, failure)) {
            const std::string path = entry.path().string();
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
