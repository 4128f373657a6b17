#pragma once

#include <string>
#include <utility>
#include <vector>

/// Flags as pictures of the picture language, for the places of a list.
namespace atlas::flags {

/// The flags of the European countries whose capitals open the list of European capitals, in that order: each a
/// country's name and its picture's commands.
std::vector<std::pair<std::string, std::string>> europeanFlags();

}  // namespace atlas::flags
