#pragma once

#include <array>
#include <optional>
#include <string>

#include "formats/vvor.h"
#include "main/results/backup_steps.h"
#include "main/state/program_state.h"

/// The folders that a backup takes and how they are spelt, as its steps, its words and its checks share them.
namespace hub::backup {

using formats::Path;

/// The folders that a backup takes, in the order in which it names them.
inline constexpr std::array dataFolders{Path::Results, Path::PersonCodes, Path::Series};

/// The programs that a script runs know nothing of suite paths: the host's spelling, ending with a separator.
std::string hostFolder(const std::string& folder);

/// The folder chosen to save into or to restore from, in the host's spelling, ending with a separator. The chooser
/// hands on a host path, whose last name may end in a blank that a suite path drops ("Sp " would be "Sp"): the
/// separator after it keeps the folder that was chosen, as it keeps the names inside it.
std::string chosenHostFolder(const std::string& folder);

/// The chosen folder as the questions and ends name it: the one that the steps use, without its final separator.
std::string shownChoice(const std::string& folder);

/// The host's full spelling, with links followed and "." and ".." gone, ending with a separator.
std::string comparablePath(const std::string& path);

/// A folder of the settings as the user finds it: in full, without its final separator.
std::string shownFolder(const std::string& path);

/// The folder that the steps put the data of `kind` in: one beyond the settings that they name, else the settings'
/// own; nothing where they leave it out.
std::optional<std::string> destination(const ProgramState& state, const BackupPlan& plan, Path kind);

}  // namespace hub::backup
