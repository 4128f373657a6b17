#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace scribe {

struct FindOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool backwards = false;
};

/// Where `what` next stands, searching from `from` on (backwards: ending at or before it). No wrapping.
std::optional<size_t> findText(const std::u32string& text, const std::u32string& what, size_t from,
                               FindOptions options);
/// Replaces every place; returns how many.
int replaceAll(std::u32string& text, const std::u32string& what, const std::u32string& with, FindOptions options);

/// A number of kilobytes in four groups of three digits, "%03lu %03lu %03lu %03lu kB" in `pattern`'s place, with
/// every 0 before the first other digit blanked (0 keeps all its zeros).
std::string groupedKilobytes(std::uint64_t kilobytes);
std::optional<std::uint64_t> freeDiskKilobytes(const std::string& folder);
std::uint64_t physicalMemoryKilobytes();

}  // namespace scribe
