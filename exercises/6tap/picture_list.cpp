#include "exercises/6tap/picture_list.h"

#include <algorithm>
#include <cstdlib>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/require.h"

namespace tap {
namespace {

int randomInt(base::Random& random, int count) {
    return static_cast<int>(count * random.unit()) + 1;
}

}  // namespace

Item parseItem(std::string_view line) {
    // The last field need not be closed by a comma.
    base::FieldReader fields(std::string(line) + ",");
    std::vector<std::string> read;
    while (!fields.atEnd() && read.size() < 7) read.push_back(base::trim(fields.text()));
    // The line is quoted with blanks for its commas, which would split the fields of the log.
    runtime::require(read.size() == 7, "a line of the picture list has fewer than seven fields: " +
                                           base::replace(std::string(line), ",", " "));
    Item item;
    const std::string& level = read[0];
    item.level = level.size() == 1 && level[0] >= '1' && level[0] <= '9' ? level[0] - '0' : 0;
    item.picture = read[1];
    item.name = read[2];
    item.left = base::toInt16(base::val(read[3]));
    item.top = base::toInt16(base::val(read[4]));
    item.right = base::toInt16(base::val(read[5]));
    item.bottom = base::toInt16(base::val(read[6]));
    return item;
}

PictureList readPictureList(base::FieldReader& reader) {
    runtime::require(!reader.atEnd(), "the picture list is empty");
    PictureList list{.declared = base::toInt16(base::val(reader.line()))};
    while (!reader.atEnd()) list.lines.push_back(reader.line());
    return list;
}

int drawStartOffset(int offset, base::Random& random) {
    return offset < 0 ? randomInt(random, std::abs(offset)) - 1 : offset;
}

int randomSkip(int items, int tasks, base::Random& random) {
    const int room = items - tasks;
    return std::max(0, room - randomInt(random, room));
}

std::vector<ListEntry> readBlock(const PictureList& list, const Block& block) {
    std::vector<ListEntry> entries;
    for (size_t line = static_cast<size_t>(std::max(0, block.startOffset + block.skip)); line < list.lines.size();
         ++line) {
        const int read = static_cast<int>(entries.size());
        if (read >= block.toRead) break;
        if (block.lastLine > 0 && block.lastLine < read + block.startOffset) break;
        if (list.lines[line].starts_with('*')) break;
        entries.push_back({parseItem(list.lines[line]), read + block.startOffset + block.skip});
    }
    return entries;
}

LevelPicker::LevelPicker(const std::vector<ListEntry>& entries) : used_(entries.size(), false) {
    for (const ListEntry& entry : entries) levels_.push_back(entry.item.level);
}

int LevelPicker::choose(base::Random& random) {
    constexpr int mostTries = 60;
    const int count = static_cast<int>(levels_.size());
    int pick = 0;
    bool found = false;
    for (int tries = 1; tries <= mostTries + 1 && !found; ++tries) {
        pick = randomInt(random, count) - 1;
        found = !used_[pick] && levels_[pick] == level();
    }
    if (!found) {
        for (int index = 0; index < count; ++index) {
            const int itemLevel = levels_[index];
            if (!used_[index] && itemLevel != 0 && std::abs(itemLevel - level()) < 3) {
                pick = index;
                break;
            }
        }
    }
    used_[pick] = true;
    return pick;
}

int LevelPicker::record(bool right) {
    window_.note(right);
    return window_.level();
}

}  // namespace tap
