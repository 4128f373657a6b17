#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/field_reader.h"

/// The tasks of the map exercise: which map, and where each name belongs on it.
namespace pinup {

/// Tags a task can have: each keeps the map under it in a store of its own while it lies on a point.
inline constexpr int maxTags = 8;
/// Lines of a task list that are read; the rest are never used.
inline constexpr int maxTaskLines = 201;

/// A name tag and its point, which lies `length` design pixels from the map's centre in `direction` degrees,
/// counter-clockwise from the right.
struct Tag {
    double length = 0;
    double direction = 0;
    std::string name;
};

struct Task {
    int picture = 0;
    std::vector<Tag> tags;
};

/// A line of the list without its first character: the picture number, then length, direction and name for every
/// tag. Refuses a line that is too short, or that names a picture the map file does not have.
Task parseTask(std::string_view line, int tagCount, int pictureCount);

/// The lines of a task list: a count line, then the task lines, each with a character that is not used in front.
/// Refuses a list that holds fewer lines than its count says.
std::vector<std::string> readTaskLines(base::FieldReader& file);

/// The list falls into blocks of equal length, one for each variant.
struct Variants {
    int count = 1;
    int blockLength = 0;

    Variants(int lineCount, int variantCount) : count(variantCount), blockLength(lineCount / variantCount) {}
    /// The index of the first line of a variant, counted from 1 for "A".
    int firstLine(int variant) const { return (variant - 1) * blockLength; }
};

}  // namespace pinup
