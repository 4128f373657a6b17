#pragma once

#include <string>
#include <vector>

namespace viewer {

/// A chaos or pattern file: its colour line, and a line for each picture up to the first that starts with "*".
struct ItemFile {
    std::string header;
    std::vector<std::string> items;
};

/// At most so many pictures are read from a file.
inline constexpr int mostItems = 201;

ItemFile readItemFile(const std::vector<std::string>& lines);

}  // namespace viewer
