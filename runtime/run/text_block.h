#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/field_reader.h"

namespace runtime {

/// What becomes of a text block with more texts than its capacity.
enum class Overlong {
    /// The block ends there, the rest of it is left unread, and its last index counts as 0.
    LeftUnread,
    /// It is a fault of the file.
    Refused,
    Cut,
    /// Colour lines are then counted from the first text, and so they are in a block that just fills the capacity.
    CutAndCountedFromStart,
};

/// How a program reads the block of texts.
struct TextBlockLayout {
    /// 0 is no limit.
    int capacity = 31;
    Overlong overlong = Overlong::LeftUnread;
    /// Fields that come before the first text.
    int skippedFields = 0;
    /// The index of the first text.
    int firstIndex = 0;
    /// Each text is a whole line without its quotes, and an index outside the block gives an empty text. The
    /// full-screen programs read so. Otherwise each text is a field, and an index beyond the capacity is an error.
    bool byLine = false;
    bool trimmed = false;
    /// The last index of a block of fields that fills the capacity without its closing "**".
    int lastIndexWhenFull = 0;
    /// A further line that begins with "**" stands between the texts and the first alternative.
    bool secondStarLine = false;
};

/// The texts of an exercise. Those that a short block lacks are empty.
class TextBlock {
public:
    TextBlock() = default;
    /// `path` is blamed for a block that is refused.
    TextBlock(base::FieldReader& file, const TextBlockLayout& layout, std::string_view path = {});

    /// By an index or by an exercise's own enum of indexes.
    const std::string& operator[](auto index) const { return text(static_cast<long long>(index)); }
    /// Colour lines are counted from the end: 0 is the last text, -1 the one before it.
    const std::string& fromEnd(int offset) const { return text(static_cast<long long>(lastIndex_) + offset); }
    int lastIndex() const { return lastIndex_; }

private:
    const std::string& text(long long index) const;

    std::vector<std::string> texts_;
    int firstIndex_ = 0;
    int lastIndex_ = 0;
    bool emptyOutside_ = false;
};

}  // namespace runtime
