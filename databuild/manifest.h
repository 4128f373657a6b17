#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "databuild/generator.h"

namespace databuild {

/// The checksums of the files that a build step or the installer has put down, by their paths in the installation.
using Manifest = std::map<std::string, std::string>;

std::string checksum(std::string_view bytes);

/// Empty when there is no such file.
Manifest readManifest(const std::filesystem::path& file);
/// Leaves a file that already says the same untouched.
void writeManifest(const std::filesystem::path& file, const Manifest& manifest);

/// Puts a step's files into the content tree and removes those that it made last time but makes no longer.
void commit(const Output& output, const std::filesystem::path& contentTree, const std::filesystem::path& manifest);

/// Removes whatever none of the steps has made. Throws when two of them make the same file.
void tidyContentTree(const std::filesystem::path& contentTree, const std::vector<std::string>& manifests);

}  // namespace databuild
