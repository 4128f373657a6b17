#include "base/path.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/text.h"

namespace base {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view separators = "\\/";

fs::file_type typeOf(const std::string& hostPath) {
    std::error_code ignored;
    return fs::status(hostPath, ignored).type();
}

std::vector<std::string> entriesOf(const std::string& hostFolder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(hostFolder.empty() ? "." : hostFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    return names;
}

/// Of several spellings the exact one wins, otherwise the first in byte order, so that the choice never varies.
std::optional<std::string> findEntry(const std::string& hostFolder, const std::string& name) {
    if (typeOf(hostFolder + name) != fs::file_type::not_found) return name;
    const std::string wanted = upper(name);
    std::optional<std::string> found;
    for (const std::string& entry : entriesOf(hostFolder)) {
        if (upper(entry) == wanted && (!found || entry < *found)) found = entry;
    }
    return found;
}

std::string resolveName(const std::string& hostFolder, std::string name) {
    if (const auto found = findEntry(hostFolder, name)) return *found;
    if (upper(name).ends_with(".EXE")) return findEntry(hostFolder, name.substr(0, name.size() - 4)).value_or(name);
    const std::string bare = trimRight(name, " .");
    return bare.empty() || bare == name ? name : findEntry(hostFolder, bare).value_or(bare);
}

bool matches(std::u32string_view name, std::u32string_view pattern) {
    size_t n = 0, p = 0, star = pattern.npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (star != pattern.npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', p) == pattern.npos;
}

bool matchesWildcard(std::string_view name, std::string_view pattern) {
    const std::u32string upperName = codePoints(upper(name));
    const std::u32string upperPattern = codePoints(upper(pattern));
    return matches(upperName, upperPattern) || (!contains(name, ".") && matches(upperName + U'.', upperPattern));
}

std::vector<std::string> list(std::string_view folder, std::string_view pattern, fs::file_type type,
                              HiddenNames hidden = HiddenNames::LeftOut) {
    const std::string hostFolder = resolvePath(withSeparator(folder));
    std::vector<std::string> names = entriesOf(hostFolder);
    std::erase_if(names, [&](const std::string& name) {
        return (name.starts_with('.') && hidden == HiddenNames::LeftOut) || !matchesWildcard(name, pattern) ||
               typeOf(hostFolder + name) != type;
    });
    std::ranges::sort(names, {}, [](const std::string& name) { return std::pair(upper(name), name); });
    return names;
}

}  // namespace

std::string resolvePath(std::string_view path) {
    // As with every name on the way, the spelling given wins where it exists: a host name may end in a blank, and
    // "Sp " beside "Sp" is the one named so, not its namesake without the blank.
    const std::string given = replace(path, "\\", "/");
    if (typeOf(given) != fs::file_type::not_found) return given;
    const std::string wanted = trimRight(given);
    if (typeOf(wanted) != fs::file_type::not_found) return wanted;
    std::string resolved = isFullPath(wanted) ? "/" : "";
    for (const std::string& name : split(wanted, '/')) {
        if (!name.empty()) resolved += resolveName(resolved, name) + '/';
    }
    if (!resolved.empty() && !wanted.ends_with('/')) resolved.pop_back();
    return resolved;
}

bool isSeparator(char character) {
    return separators.find(character) != separators.npos;
}

bool isFullPath(std::string_view path) {
    return !path.empty() && isSeparator(path.front());
}

std::string joinPath(std::string_view folder, std::string_view name) {
    return withSeparator(folder).append(name);
}

std::string withSeparator(std::string_view folder) {
    return std::string(folder) + (folder.empty() || isSeparator(folder.back()) ? "" : "\\");
}

std::string withoutSeparator(std::string_view folder) {
    if (folder.size() > 1 && isSeparator(folder.back())) folder.remove_suffix(1);
    return std::string(folder);
}

std::string fileNameOf(std::string_view path) {
    return std::string(path.substr(path.find_last_of(separators) + 1));
}

std::string folderOf(std::string_view path) {
    return std::string(path.substr(0, path.find_last_of(separators) + 1));
}

bool isPlainName(std::string_view name) {
    return name.find_first_not_of(". ") != name.npos && name.find_first_of("\\/:*?") == name.npos &&
           std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
}

bool fileExists(std::string_view path) {
    return typeOf(resolvePath(path)) == fs::file_type::regular;
}

bool folderExists(std::string_view path) {
    return typeOf(path.empty() ? "." : resolvePath(path)) == fs::file_type::directory;
}

std::vector<std::string> listFiles(std::string_view folder, std::string_view pattern, HiddenNames hidden) {
    return list(folder, pattern, fs::file_type::regular, hidden);
}

std::vector<std::string> listFolders(std::string_view folder, std::string_view pattern) {
    return list(folder, pattern, fs::file_type::directory);
}

}  // namespace base
