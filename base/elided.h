#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace base {

/// What a line shortened at its start keeps of the text, however narrow its room.
enum class KeptEnd {
    /// Nothing but the mark, where even one letter would not fit.
    Nothing,
    /// The last letter at least: a header on paper still hints at the file.
    LastLetter,
};

/// `before`, `text` and `after` as one line that `fits`: whole where it does, or else with as much of the start of
/// `text` left out, and `mark` in its place, as its end needs, so that the end of a path, the file's name, is still
/// seen. `text` loses whole letters only, never a part of one; `before`, the mark and `after` stay whole, so the line
/// fails to fit only where they and what `kept` keeps do not fit by themselves.
std::string elideStart(std::string_view text, const std::function<bool(std::string_view line)>& fits,
                       std::string_view mark, std::string_view before = {}, std::string_view after = {},
                       KeptEnd kept = KeptEnd::Nothing);

}  // namespace base
