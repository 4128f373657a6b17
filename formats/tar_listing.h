#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What a tar archive holds, read without unpacking it: the members' names, as the archiver of the suite's scripts
/// writes them (POSIX and GNU forms, long names included).
namespace formats {

struct TarMember {
    /// As stored, for example "./LS01" for a file of a folder archived as ".".
    std::string name;
    bool regularFile = false;
};

/// Throws base::Error (InvalidFileFormat) where the file is not a whole archive, or cannot be read.
std::vector<TarMember> tarMembers(std::string_view path);

/// The plain files at the top of an archive made of a folder's contents, without "./".
std::vector<std::string> tarTopFiles(std::string_view path);

}  // namespace formats
