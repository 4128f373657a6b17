#include "main/results/backup_folders.h"

#include <algorithm>
#include <filesystem>

#include "base/path.h"

namespace hub::backup {

std::string hostFolder(const std::string& folder) {
    const std::string path = folder.empty() ? "." : base::resolvePath(folder);
    return path.ends_with('/') ? path : path + '/';
}

std::string chosenHostFolder(const std::string& folder) {
    return hostFolder(base::withSeparator(folder));
}

std::string shownChoice(const std::string& folder) {
    return base::withoutSeparator(chosenHostFolder(folder));
}

std::string comparablePath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code failure;
    fs::path full = fs::absolute(path.empty() ? fs::path(".") : fs::path(base::resolvePath(path)), failure);
    const fs::path canonical = fs::weakly_canonical(full, failure);
    std::string text = (failure ? full.lexically_normal() : canonical).string();
    while (text.size() > 1 && text.ends_with('/')) text.pop_back();
    return text == "/" ? text : text + '/';
}

std::string shownFolder(const std::string& path) {
    const std::string full = comparablePath(path);
    return full.size() > 1 ? full.substr(0, full.size() - 1) : full;
}

std::optional<std::string> destination(const ProgramState& state, const BackupPlan& plan, Path kind) {
    const auto beyond = std::ranges::find(plan.beyondSettings, kind, &NamedFolder::kind);
    if (beyond != plan.beyondSettings.end()) return beyond->folder;
    if (std::ranges::find(plan.leftOut, kind) != plan.leftOut.end()) return std::nullopt;
    return state.settings.path(kind);
}

}  // namespace hub::backup
