#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Suite paths: either separator, any letter case, trailing blanks. Everything in base/file.h takes them as they are.
namespace base {

/// The host's spelling of a suite path. Each name is looked up regardless of case, so a file about to be created
/// replaces its namesake; names that do not exist stay as given. "NAME.EXE" finds the program file "name". A name
/// spelled as it exists is taken so, before any other spelling: "Sp" beside "SP", and "Sp " beside "Sp".
std::string resolvePath(std::string_view path);

bool isSeparator(char character);
/// Whether the path starts with a separator.
bool isFullPath(std::string_view path);
/// `name` inside `folder`, whether or not that ends with a separator. An empty folder is the working folder.
std::string joinPath(std::string_view folder, std::string_view name);
/// Adds a backslash unless the path is empty or ends with a separator.
std::string withSeparator(std::string_view folder);
std::string withoutSeparator(std::string_view folder);
/// What follows the last separator, and what comes up to and including it.
std::string fileNameOf(std::string_view path);
std::string folderOf(std::string_view path);

/// Whether `name` can only mean an entry of the folder it is appended to: not empty, no separator, colon, wildcard or
/// control character, and not made of dots and blanks.
bool isPlainName(std::string_view name);

bool fileExists(std::string_view path);
bool folderExists(std::string_view path);

/// Whether a listing takes in the names that begin with a dot, which the desktop hides.
enum class HiddenNames { LeftOut, Listed };

/// Names (not paths) that match "*" and "?" regardless of case, where a final ".*" also matches names without a dot,
/// sorted regardless of case, hidden ones left out unless asked for; nothing for a missing folder.
std::vector<std::string> listFiles(std::string_view folder, std::string_view pattern = "*",
                                   HiddenNames hidden = HiddenNames::LeftOut);
std::vector<std::string> listFolders(std::string_view folder, std::string_view pattern = "*");

}  // namespace base
