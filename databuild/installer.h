#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace databuild {

/// What an update could not do because the user's version of a file comes first.
struct InstallReport {
    std::vector<std::string> keptFiles;
};

/// Makes the installation `home`, readable by its owner only, or brings it up to date. Results, persons and settings
/// are only ever made where they are missing, and a file that the user has changed stays as it is.
InstallReport install(const std::filesystem::path& contentTree, const std::vector<std::filesystem::path>& programs,
                      const std::filesystem::path& home);

}  // namespace databuild
