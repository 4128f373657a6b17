#pragma once

#include <string>
#include <vector>

#include "main/results/backup_record.h"
#include "main/results/backup_steps.h"

/// What the backup dialog says: why a folder is refused, the questions before the steps, and the ends after them.
namespace hub {

/// The message that refuses `folder` as the one to save into or to restore from, because it is or lies inside one of
/// the folders that a backup takes, however it is spelt; empty when it may be used. A backup there would archive
/// itself half-written, and a restore would replace it.
std::string refusedBackupFolder(const ProgramState& state, const std::string& folder, BackupDirection direction);

/// The question before a save into `folder`: which folders it takes, and which the steps leave out.
std::string saveQuestion(const ProgramState& state, const std::string& folder, const BackupPlan& plan);

/// Why no restore can be asked for from `folder`: it holds no backup, or one that was cut short. Empty when it holds
/// one, and where the steps are the user's own, which the suite cannot check.
std::string unrestorableBackup(const ProgramState& state, const std::string& folder, const BackupRecord& record,
                               const BackupPlan& plan);
/// The question before a restore from `folder`: what is replaced by what, and whether the present state is kept.
std::string restoreQuestion(const ProgramState& state, const std::string& folder, const BackupRecord& record,
                            const BackupPlan& plan);

/// What a restore did, for the dialog's last line, with what stopped it and the copies of the state before it that it
/// wrote, `kept`.
std::string restoreOutcomeText(const ProgramState& state, const BackupResult& result, const BackupRecord& record,
                               const BackupPlan& plan, const std::vector<std::string>& kept);
/// What a save into `folder` did, with the cause of each step that failed. After a failure it tells whether the folder
/// still holds a backup that can be restored: the one it held before the save, `before`, or none.
std::string saveOutcomeText(const ProgramState& state, const BackupResult& result, const std::string& folder,
                            const BackupRecord& before, const BackupPlan& plan);

namespace backup {

/// Adds `paragraph` after a blank line, where there is one.
void addParagraph(std::string& text, const std::string& paragraph);

}  // namespace backup

}  // namespace hub
