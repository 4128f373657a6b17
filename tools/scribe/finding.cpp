#include "tools/scribe/finding.h"

#include <unistd.h>

#include <cstdio>
#include <cwctype>
#include <filesystem>

namespace scribe {
namespace {

char32_t folded(char32_t c) {
    return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
}

bool isWordCharacter(char32_t c) {
    return c == U'_' || std::iswalnum(static_cast<wint_t>(c));
}

bool matchesAt(const std::u32string& text, const std::u32string& what, size_t at, FindOptions options) {
    if (at + what.size() > text.size()) return false;
    for (size_t i = 0; i < what.size(); ++i) {
        const char32_t a = text[at + i], b = what[i];
        if (options.matchCase ? a != b : folded(a) != folded(b)) return false;
    }
    if (!options.wholeWord) return true;
    const bool before = at > 0 && isWordCharacter(text[at - 1]);
    const bool after = at + what.size() < text.size() && isWordCharacter(text[at + what.size()]);
    return !before && !after;
}

}  // namespace

std::optional<size_t> findText(const std::u32string& text, const std::u32string& what, size_t from,
                               FindOptions options) {
    if (what.empty() || what.size() > text.size()) return std::nullopt;
    if (options.backwards) {
        for (size_t at = std::min(from, text.size() - what.size()) + 1; at-- > 0;)
            if (matchesAt(text, what, at, options)) return at;
        return std::nullopt;
    }
    for (size_t at = from; at + what.size() <= text.size(); ++at)
        if (matchesAt(text, what, at, options)) return at;
    return std::nullopt;
}

int replaceAll(std::u32string& text, const std::u32string& what, const std::u32string& with, FindOptions options) {
    options.backwards = false;
    int count = 0;
    size_t from = 0;
    while (const auto at = findText(text, what, from, options)) {
        text.replace(*at, what.size(), with);
        from = *at + with.size();
        ++count;
    }
    return count;
}

std::string groupedKilobytes(std::uint64_t kilobytes) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%03lu %03lu %03lu %03lu kB",
                  static_cast<unsigned long>(kilobytes / 1000000000 % 1000),
                  static_cast<unsigned long>(kilobytes / 1000000 % 1000),
                  static_cast<unsigned long>(kilobytes / 1000 % 1000), static_cast<unsigned long>(kilobytes % 1000));
    std::string text = buffer;
    if (kilobytes == 0) return text;
    for (char& c : text) {
        if (c >= '1' && c <= '9') break;
        if (c == '0') c = ' ';
    }
    return text;
}

std::optional<std::uint64_t> freeDiskKilobytes(const std::string& folder) {
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    if (error) return std::nullopt;
    return static_cast<std::uint64_t>(space.available) / 1024;
}

std::uint64_t physicalMemoryKilobytes() {
    const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size) / 1024;
}

}  // namespace scribe
