#include "tools/6viewer/browser.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "base/text.h"

namespace viewer {

std::string dirOf(std::string_view mask) {
    size_t end = mask.find(':');
    end = end == std::string_view::npos ? 0 : end + 1;
    for (size_t at = end; at < mask.size(); ++at) {
        if (base::isSeparator(mask[at])) end = at + 1;
    }
    return base::upper(mask.substr(0, end));
}

bool hasExtension(std::string_view name, std::string_view extension) {
    return name.size() >= extension.size() && base::upper(name.substr(name.size() - extension.size())) == extension;
}

Browser::Browser(const formats::VvorSettings& settings) {
    const std::string& bitmaps = settings.path(formats::Path::Bitmaps);
    const std::string& pictures = settings.path(formats::Path::VectorPictures);
    int index = 0;
    for (const char letter : std::string_view("SAFGLMTVW")) masks_[index++] = bitmaps + letter + "\\*.BMP";
    for (const char* kind : {"*.VEC", "*.CAO", "*.PAT"}) masks_[index++] = pictures + kind;
    mask_ = masks_[0];
    list();
}

void Browser::nextMask() {
    maskIndex_ = (maskIndex_ + 1) % maskCount;
    mask_ = masks_[maskIndex_];
    list();
}

void Browser::useMask(std::string_view typed) {
    mask_ = typed;
    list();
}

void Browser::list() {
    mask_ = base::trim(mask_);
    folder_ = dirOf(mask_);
    // A mask that ends at its folder, as "BMP\A\" does, stands for all of that folder's files.
    const std::string pattern = mask_.size() > folder_.size() ? mask_.substr(folder_.size()) : "*";
    names_ = base::listFiles(folder_.empty() ? "." : folder_, pattern);
}

std::optional<std::string> Browser::rename(const std::string& name, const std::string& newName) {
    const std::string wanted = base::upper(newName);
    const bool listed = std::ranges::any_of(names_, [&](const std::string& n) { return base::upper(n) == wanted; });
    if (listed || (base::isPlainName(newName) && base::fileExists(path(newName)))) {
        return "file " + wanted + " already exists";
    }
    if (!base::isPlainName(newName) || name.empty()) return "file " + name + " cannot be renamed to " + newName;
    // The new name is taken in the same step as it is given: a file that got it since the look above stays.
    int failure = 0;
    try {
        base::renameToNewName(path(name), base::joinPath(base::resolvePath(folder_), newName));
    } catch (const base::Error& error) {
        failure = error.systemError() != 0 ? error.systemError() : EIO;
    }
    list();
    if (failure == EEXIST) return "file " + wanted + " already exists";
    if (failure != 0) return "file " + name + " could not be renamed: " + std::generic_category().message(failure);
    return std::nullopt;
}

}  // namespace viewer
