#include "main/results/backup.h"

#include "base/file.h"
#include "base/path.h"
#include "formats/error_log.h"
#include "formats/text_file.h"
#include "main/runner/processes.h"
#include "main/state/messages.h"

namespace hub {

namespace {

using formats::Path;

/// The programs that a script runs know nothing of suite paths.
std::string hostFolder(const std::string& folder) {
    const std::string path = folder.empty() ? "." : base::resolvePath(folder);
    return path.ends_with('/') ? path : path + '/';
}

class BackupRun {
public:
    BackupRun(ProgramState& state, const std::string& folder, const BackupListener& listener)
        : state_(state), folder_(folder), listener_(listener) {}

    bool step(const std::string& line) {
        const std::string capitals = base::upper(line);
        if (base::contains(capitals, "COPY")) return copy(line);
        const bool archives = base::contains(capitals, "LHA.EXE") && base::contains(capitals, "%1BB");
        if (archives && refusesToReplace(expand("%1BB.lzh"))) return true;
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

    bool copy(const std::string& line) {
        formats::Tokens words(line, " ");
        words.text();
        const std::string source = expand(words.text());
        const std::string pattern = words.text();
        const std::string destination = expand(pattern);
        if (!source.empty() && base::resolvePath(source) == base::resolvePath(destination)) return true;
        if (base::contains(pattern, "%1") && refusesToReplace(destination)) return true;

        const std::string text = "copy " + source + ' ' + destination;
        listener_.log(text);
        try {
            base::copyFile(source, destination);
            return true;
        } catch (const base::Error& error) {
            return fail(text + " (" + formats::FileErrorText(error) + ')');
        }
    }

    bool run(Command command) {
        command.program = expand(command.program);
        for (std::string& argument : command.arguments) argument = expand(argument);
        const std::string text = commandText(command);
        listener_.log(text);
        return runForExitCode(state_, command) == 0 || fail(text);
    }

    bool fail(const std::string& step) {
        listener_.log(state_.texts[LanguageText::stepFailed] + ' ' + step);
        LogError(state_, "MAIN:Results-Backup failed: " + step);
        return false;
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

bool runBackupSteps(ProgramState& state, const std::vector<std::string>& steps, const std::string& folder,
                    const BackupListener& listener) {
    BackupRun run(state, folder, listener);
    bool succeeded = true;
    for (const std::string& step : steps) succeeded &= run.step(step);
    return succeeded;
}

}  // namespace hub
