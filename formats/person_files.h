#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/vvor.h"

/// Where a person's data lie, and which of them a person of the same code elsewhere has too.
namespace formats {

/// A person's files as the settings name them: the code file, the personal series, the report file and the personal
/// folder, with its closing separator. Spelt as the folders are, for the messages that name them.
struct PersonFiles {
    std::string codeFile;
    std::string series;
    std::string report;
    std::string folder;

    static PersonFiles of(const VvorSettings& settings, std::string_view code);
};

/// One spelling for every spelling of a path, whether it is there or not: full, without `.` and `..`, and in the letter
/// case that it has on disk.
std::string canonicalPlace(std::string_view path);
bool samePlace(std::string_view a, std::string_view b);

/// The installation's own settings, with its folders named from the working folder, where `settings`, read from
/// `vvorDirectory`, are those of a data folder: their program folder is another. Nothing where they are the
/// installation's or its settings cannot be read.
std::optional<VvorSettings> installationSettings(const VvorSettings& settings, std::string_view vvorDirectory);

/// The code file of the installation's person `code`, where `settings` (read from `vvorDirectory`) are those of a data
/// folder with person codes of its own, and that person and one of this code in the data folder would have a personal
/// series, a personal folder, reports or printouts in common: the code is then in use, though the data folder's codes
/// lack it. Empty where there is no such person.
std::string installationPersonSharingFiles(const VvorSettings& settings, std::string_view vvorDirectory,
                                           std::string_view code);

/// The personal series, the personal folder and the report of `code` that are there, as full paths without a
/// closing separator: for a code whose code file is not there, what a new person of this code would be handed. Where
/// `settings`, read from `vvorDirectory`, are those of a data folder that shares the installation's person codes, a
/// person there is also the installation's, so the installation's own series and results count too.
std::vector<std::string> personalFilesOf(const VvorSettings& settings, std::string_view vvorDirectory,
                                         std::string_view code);

/// That no person has `code`, but its `files` are still there: in German or English, one path a line, without a
/// closing line feed.
std::string leftFilesText(std::string_view code, const std::vector<std::string>& files, bool german);
/// Why a new person may not have `code`, though no person has it: `leftFilesText`, and a request for another code.
std::string leftFilesRefusal(std::string_view code, const std::vector<std::string>& files, bool german);

}  // namespace formats
