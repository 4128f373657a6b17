#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/vvor.h"

namespace viewer {

/// The folder part of a path mask, in capitals: up to its last separator, or its drive colon; empty for a bare mask.
std::string dirOf(std::string_view mask);
/// Whether the name ends in that extension, in any letter case.
bool hasExtension(std::string_view name, std::string_view extension);

/// The list of picture files that the viewer shows: the masks it steps through, the one typed, and what they match.
class Browser {
public:
    static constexpr int maskCount = 12;

    explicit Browser(const formats::VvorSettings& settings);

    const std::string& mask() const { return mask_; }
    /// Where the listed names lie, with its closing separator.
    const std::string& folder() const { return folder_; }
    std::string path(std::string_view name) const { return folder_ + std::string(name); }
    /// Sorted regardless of case.
    const std::vector<std::string>& names() const { return names_; }
    bool listsBitmaps() const { return hasExtension(mask_, ".BMP"); }
    bool listsVectors() const { return hasExtension(mask_, ".VEC"); }

    /// On to the next of the folders and picture kinds, after the last back to the first.
    void nextMask();
    void useMask(std::string_view typed);
    void list();

    /// Gives the file a new name in its folder. Returns what went wrong, if anything.
    std::optional<std::string> rename(const std::string& name, const std::string& newName);

private:
    std::array<std::string, maskCount> masks_;
    int maskIndex_ = 0;
    std::string mask_;
    std::string folder_;
    std::vector<std::string> names_;
};

}  // namespace viewer
