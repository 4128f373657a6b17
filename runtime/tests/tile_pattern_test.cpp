#include "runtime/patterns/tile_pattern.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

std::vector<int> column(const TilePattern& tile, int index) {
    std::vector<int> slots;
    for (int row = 0; row < TilePattern::height; ++row) slots.push_back(tile.slotAt(index, row));
    return slots;
}

TEST(TilePattern, RowsTakeTheCodesInTurnAsBitPlanes) {
    using testing::ElementsAre;
    const TilePattern planes("128,128,0,1,0,0,128,255,1");
    EXPECT_THAT(column(planes, 0), ElementsAre(3, 12, 3, 12, 3, 12, 3, 12, 3, 12, 3, 12));
    EXPECT_THAT(column(planes, 7), testing::Each(8));
    // With six repeats, every second change of code falls in the middle of a row.
    EXPECT_THAT(column(TilePattern("255,0,255,0,255,0,255,0,6"), 3),
                ElementsAre(15, 3, 0, 15, 3, 0, 15, 3, 0, 15, 3, 0));

    for (const char* line : {"1,2,3,4,5,6,7,8", "1,2,3,4,5,6,7,8,0", "1,2,3,256,5,6,7,8,1"}) {
        EXPECT_ANY_THROW(TilePattern{line}) << line;
    }
}

}  // namespace
}  // namespace runtime
