#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/field_reader.h"
#include "base/random.h"
#include "runtime/run/level_window.h"

/// The picture list and the choice of its items, without a window.
namespace tap {

/// A list holds at most so many items that a run reads.
inline constexpr int mostItems = 200;

/// One line of the list: a level, a picture file, the name of the thing to click and its rectangle, in pixels of the
/// picture as it is stored.
struct Item {
    /// 1 to 9; 0 for a line whose level is not one digit, which the level mode never chooses.
    int level = 0;
    std::string picture;
    std::string name;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Throws for a line with fewer than seven fields.
Item parseItem(std::string_view line);

/// An item of the block that a run reads, and its number in the list, counted from 0.
struct ListEntry {
    Item item;
    int number = 0;
};

/// The list file: the count its first line gives, and the lines after it.
struct PictureList {
    int declared = 0;
    std::vector<std::string> lines;
};
PictureList readPictureList(base::FieldReader& reader);

/// Which part of the list a run reads.
struct Block {
    /// Lines passed over at the start of the list, whatever they hold.
    int startOffset = 0;
    /// Lines passed over after those, before the block.
    int skip = 0;
    int toRead = 0;
    /// Reading stops once the items read and the start offset pass it; 0 or less: never.
    int lastLine = 0;
};

/// A negative start offset is a random one below its size.
int drawStartOffset(int offset, base::Random& random);

/// Without variants: a random start that leaves room for `tasks` items, so never below 0.
int randomSkip(int items, int tasks, base::Random& random);

/// The items of the block, up to a line that begins with "*" or the end of the file.
std::vector<ListEntry> readBlock(const PictureList& list, const Block& block);

/// Chooses the items of a counted round by a level that follows the answers: two right in a row raise it, two wrong
/// lower it, within 1 to 9.
class LevelPicker {
public:
    static constexpr int startLevel = 3;

    explicit LevelPicker(const std::vector<ListEntry>& entries);

    /// An unused item of the level, else one near it; the index into the entries.
    int choose(base::Random& random);
    /// Moves the level by the answer just given, and returns it.
    int record(bool right);
    int level() const { return window_.level(); }

private:
    std::vector<int> levels_;
    std::vector<bool> used_;
    /// The last two results; it starts as after a wrong and a right answer.
    runtime::LevelWindow window_{"01", startLevel};
};

}  // namespace tap
