#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/field_reader.h"
#include "base/random.h"

namespace ticker {

/// One riddle of the item file.
struct Item {
    int number = 0;  ///< its place in the file, from 1
    std::vector<std::string> lines;
    std::vector<std::string> answers;  ///< in capitals

    /// Each line followed by `separator`.
    std::string text(std::string_view separator) const;
    /// With a `minPrefix` above 0, a beginning of at least that many characters counts too.
    bool accepts(std::string_view answer, int minPrefix) const;
};

/// Which part of the item file a run may use.
struct ItemRange {
    int skipCount = 0;  ///< negative: a random number below its size
    int maxItems = 0;   ///< no limit unless above 0
    int taskCount = 0;
};

/// The riddles of an item file, divided into variants.
class ItemFile {
public:
    ItemFile(base::FieldReader reader, ItemRange range, base::Random& random);

    /// At least 1, even if the file has too few items for one run.
    int variantCount() const;
    /// The items of a variant, counted from 1, in the order of the trials.
    std::vector<Item> ReadItems(int variant, bool shuffle, base::Random& random) const;

private:
    std::vector<Item> items_;
    ItemRange range_;
    int available_ = 0;
    bool useWholeFile_ = false;
};

}  // namespace ticker
