#pragma once

#include <filesystem>
#include <string>

#include "databuild/generator.h"

namespace databuild {

/// Where a source of a data folder lands in the installation.
std::string installedName(const std::filesystem::path& dataFolder, const std::filesystem::path& source);

/// Builds all of a data folder but its catalogue, its speech and its generators, which have steps of their own.
void buildDataFolder(const std::filesystem::path& dataFolder, int exerciseCount, Output& output);

}  // namespace databuild
