#include "main/results/backup_steps.h"

#include <algorithm>
#include <memory>

#include "base/file.h"
#include "base/path.h"
#include "formats/error_log.h"
#include "formats/person_files.h"
#include "formats/text_file.h"
#include "main/results/backup_folders.h"
#include "main/results/backup_record.h"
#include "main/runner/processes.h"
#include "main/state/languages.h"
#include "main/state/messages.h"

namespace hub {

using namespace backup;

namespace {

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
    const auto settingsFolder = [&](char digit) -> const std::string* {
        if (digit == '0') return &state.settings.path(Path::Programs);
        if (digit == '3') return &state.settings.path(Path::Results);
        if (digit == '4') return &state.settings.path(Path::Tables);
        if (digit == '2') return &state.settings.path(Path::Series);
        if (digit == '8') return &state.settings.path(Path::PersonCodes);
        return nullptr;
    };
    std::string expanded;
    for (size_t i = 0; i < text.size(); ++i) {
        const char digit = text[i] == '%' ? text[i + 1] : 0;
        if (digit == '1') {
            expanded += chosenHostFolder(folder);
            ++i;
        } else if (const std::string* meant = settingsFolder(digit)) {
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
    size_t suiteSaves = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Command command = parseCommand(state, steps[i]);
        std::vector<std::string> words{ExpandPathTemplate(state, command.program, folder)};
        for (const std::string& argument : command.arguments)
            words.push_back(ExpandPathTemplate(state, argument, folder));
        // The suite's scripts are handed the backup folder, for a restore the folder that keeps the present state,
        // then the results, codes and series, whichever folders these are.
        const size_t data = restore ? 4 : 3;
        if (words.size() >= data + 3 && formats::samePlace(words[1], suiteScript) &&
            formats::samePlace(words[2], chosenHostFolder(folder))) {
            for (size_t k = 0; k < dataFolders.size(); ++k) beyond(dataFolders[k], words[data + k]);
            if (!restore) {
                ++suiteSaves;
                if (!plan.suiteSave) plan.suiteSave = i;
            }
            if (restore && !plan.suiteRestore) {
                plan.suiteRestore = i;
                for (const char* name : keptAsideNames)
                    plan.keptAside.push_back(base::resolvePath(base::joinPath(words[3], name)));
            }
            continue;
        }
        plan.ownSteps.push_back(i);
        if (!own) continue;
        for (const Path kind : dataFolders) {
            const std::string& theirs = own->path(kind);
            if (std::ranges::any_of(words, [&](const std::string& word) { return namesFolder(word, theirs); }))
                beyond(kind, theirs);
        }
    }
    plan.onlySuiteSave = suiteSaves > 0 && suiteSaves == steps.size();
    std::ranges::stable_sort(plan.beyondSettings, {}, [](const NamedFolder& named) {
        return std::ranges::find(dataFolders, named.kind) - dataFolders.begin();
    });
    return plan;
}

OwnStepsBeside ownStepsBeside(const BackupPlan& plan, BackupDirection direction) {
    const std::optional<size_t> suite = direction == BackupDirection::Restore ? plan.suiteRestore : plan.suiteSave;
    if (!suite) return {};
    const auto before = static_cast<size_t>(std::ranges::count_if(plan.ownSteps, [&](size_t i) { return i < *suite; }));
    return {.before = before, .after = plan.ownSteps.size() - before};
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

}  // namespace hub
