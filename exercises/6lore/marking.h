#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "exercises/6lore/grid.h"
#include "runtime/run/laterality.h"

/// The rules of marking. Each picture has a code with a bit for each of its features.
namespace lore {

/// A test of a picture's code: "!101" wants none of the bits, "B101" all of them, "b101" or "5" any.
struct Criterion {
    char kind = 0;
    int mask = 0;

    static Criterion parse(std::string_view text);
    bool fits(int code) const;
};

/// A line of the marking list: one criterion, or two joined by "+" (and) or "," (or), a point, and the words.
struct MarkingInstruction {
    std::vector<Criterion> criteria;
    bool needsAll = false;
    std::string text;

    static MarkingInstruction parse(std::string_view line);
    bool fits(int code) const;
};

/// The number, from 1, of a random entry of the list other than `previous`.
int pickListEntry(int entryCount, int previous, base::Random& random);

using runtime::MarkCounts;
using runtime::SideCounts;
using runtime::Verdict;

Grid<Verdict> judgeMarks(const MarkingInstruction& instruction, const Grid<int>& codes, const Grid<bool>& marks);

}  // namespace lore
