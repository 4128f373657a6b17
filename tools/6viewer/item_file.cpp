#include "tools/6viewer/item_file.h"

namespace viewer {

ItemFile readItemFile(const std::vector<std::string>& lines) {
    ItemFile result;
    if (lines.empty()) return result;
    result.header = lines.front();
    for (size_t at = 1; at < lines.size() && std::ssize(result.items) < mostItems; ++at) {
        if (lines[at].starts_with('*')) break;
        result.items.push_back(lines[at]);
    }
    return result;
}

}  // namespace viewer
