#include "main/reports/picture_list.h"

#include <filesystem>

#include "base/path.h"
#include "main/state/program_state.h"

namespace hub {

namespace {

std::string folderPart(const ProgramState& state, const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const std::string pictureBase = base::resolvePath(base::joinPath(state.settings.path(formats::Path::Bitmaps), "."));
    const std::string prefix = (fs::weakly_canonical(fs::absolute(pictureBase, ignored), ignored) / "").string();
    const std::string chosen = fs::weakly_canonical(folder, ignored).string();
    return base::replace(chosen.starts_with(prefix) ? chosen.substr(prefix.size()) : folder, "/", "\\");
}

}  // namespace

std::string pictureListText(const ProgramState& state, const std::string& folder,
                            const std::vector<std::string>& pictures) {
    const std::string prefix = folderPart(state, folder) + '\\';
    std::vector<std::string> lines{std::to_string(pictures.size()) + " elements"};
    for (const std::string& picture : pictures) {
        const std::string path = prefix + picture;
        const std::string field = base::contains(path, ",") ? '"' + path + '"' : path;
        lines.push_back(field + ",n" + std::to_string(lines.size()) + ",*");
    }
    return base::joinLines(lines) + "***";
}

}  // namespace hub
