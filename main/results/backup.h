#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"

/// Saving and restoring the results by the script "VBACK", which has one section for each.
namespace hub {

struct ProgramState;

enum class BackupDirection { Save, Restore };

struct BackupScript {
    std::string proposedFolder;
    std::vector<std::string> steps;
};

/// How a running script talks to the user.
struct BackupListener {
    std::function<void(const std::string& line)> log;
    std::function<bool(const std::string& path)> mayOverwrite;
};

std::string backupScriptPath(const ProgramState& state);
/// Throws base::Error, also when the script lacks the section.
BackupScript readBackupScript(const ProgramState& state, BackupDirection direction);

/// How the steps of a run ended.
struct BackupResult {
    /// One entry for each step that failed: the exit code of its program, or nothing when a copy failed or the
    /// program could not be started.
    std::vector<std::optional<int>> failures;

    bool succeeded() const { return failures.empty(); }
};

/// What a backup folder says of itself before a restore from it.
struct BackupRecord {
    /// When the backup was made, from its record or else from the time of its results archive.
    std::optional<base::DateTime> made;
    /// Whether the backup lists the size and checksum of its archives, so that a restore can check them whole.
    bool recorded = false;
    /// Whether the folder holds a backup at all.
    bool found = false;
};
BackupRecord readBackupRecord(const std::string& folder);

/// How the restore script ended. It tells by its exit code why it replaced nothing.
enum class RestoreOutcome {
    Restored,
    /// A partial restore: some folders may hold the backup, others what they held before.
    Incomplete,
    BackupIncomplete = 2,
    NotPutAside = 3,
    NotUnpacked = 4,
    FoldersOverlap = 5,
};
RestoreOutcome restoreOutcome(const BackupResult& result);

/// The question before a restore from `folder`: what is replaced by what, and where the present state is kept.
std::string restoreQuestion(const ProgramState& state, const std::string& folder, const BackupRecord& record);
/// What a restore did, for the dialog's last line.
std::string restoreOutcomeText(const ProgramState& state, RestoreOutcome outcome, const BackupRecord& record);

/// Puts the program folder for "%0", `folder` for "%1", the results folder for "%3" and the table folder for "%4".
std::string ExpandPathTemplate(const ProgramState& state, const std::string& text, const std::string& folder);
/// Runs every step, whether or not the ones before it worked.
BackupResult runBackupSteps(ProgramState& state, const std::vector<std::string>& steps, const std::string& folder,
                            const BackupListener& listener);

}  // namespace hub
