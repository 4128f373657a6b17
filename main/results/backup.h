#pragma once

#include <functional>
#include <string>
#include <vector>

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

/// Puts the program folder for "%0", `folder` for "%1", the results folder for "%3" and the table folder for "%4".
std::string ExpandPathTemplate(const ProgramState& state, const std::string& text, const std::string& folder);
/// Runs every step, whether or not the ones before it worked. False when any of them failed.
bool runBackupSteps(ProgramState& state, const std::vector<std::string>& steps, const std::string& folder,
                    const BackupListener& listener);

}  // namespace hub
