#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace databuild {

/// What an update could not do because the user's version of a file comes first.
struct InstallReport {
    std::vector<std::string> keptFiles;
    /// The user's settings, which the main program could not start from, under the name that they have now.
    std::vector<std::string> setAsideFiles;
};

/// Makes the installation `home`, readable by its owner only, or brings it up to date. Results, persons and settings
/// are only ever made where they are missing, and a file that the user has changed stays as it is. Only settings that
/// the main program cannot start from are set aside, and the shipped ones put in their place.
InstallReport install(const std::filesystem::path& contentTree, const std::vector<std::filesystem::path>& programs,
                      const std::filesystem::path& home);

}  // namespace databuild
