#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace databuild {

/// The folders that every installation has, whether or not anything is shipped in them.
inline constexpr std::array<std::string_view, 11> installedFolders{
    "ll", "dbf", "vec", "bmp", "wav", "series", "codes", "ii", "results", "results/v", "results/R"};

/// The files at any depth, relative to `folder` and sorted.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

}  // namespace databuild
