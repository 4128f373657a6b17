#include "exercises/6atlas/map_layout.h"

#include <gtest/gtest.h>

namespace atlas {
namespace {

MapHeader header(const char* text) {
    return parseMapHeader(text);
}

TEST(MapLayout, BuiltInLayouts) {
    const MapLayout grid = mapLayout(header("<-3>"), false);
    EXPECT_EQ(grid.left, 110);
    EXPECT_EQ(grid.right, 558);
    EXPECT_EQ(grid.top, 57);
    EXPECT_EQ(grid.bottom, 452);
    EXPECT_EQ(mapLayout(header("<-3>"), true).top, 62);
    EXPECT_EQ(gridMeridianTicks(grid), (std::vector<int>{164, 242, 320, 398, 476, 554}));

    // A shift moves the gridded map's box, centre and zero meridian, but "/=" only the centre.
    const MapLayout shifted = mapLayout(header("<-3>/-16/=8"), false);
    EXPECT_EQ(shifted.left, 94);
    EXPECT_EQ(shifted.centre, (GridPoint{289, 258}));
    EXPECT_DOUBLE_EQ(shifted.origin.x, 226);
    EXPECT_DOUBLE_EQ(shifted.origin.y, 261.5);
    EXPECT_EQ(shifted.top, 57);

    const MapLayout world = mapLayout(header("<-1>"), false);
    EXPECT_TRUE(world.boxed);
    EXPECT_EQ(world.centre, (GridPoint{320, 246}));
    EXPECT_DOUBLE_EQ(world.origin.x, 298.7);
    const MapLayout scaled = mapLayout(header("<1000>"), false);
    EXPECT_TRUE(scaled.scanned);
    EXPECT_EQ(scaled.centre, (GridPoint{320, 256}));
}

TEST(MapLayout, WorldTicks) {
    const std::vector<double> ticks = worldMeridianTicks(GridOrigin{});
    const std::vector<double> expected{298.7,  352.03, 405.36, 458.69, 512.02, 565.35,
                                       618.68, 245.37, 192.04, 138.71, 85.38,  32.05};
    ASSERT_EQ(ticks.size(), expected.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], expected[i], 1e-9);
}

TEST(MapLayout, PromptRowsLayersAndScaleBar) {
    EXPECT_EQ(promptRows(82), 5);
    EXPECT_EQ(promptRows(57), 3);
    EXPECT_EQ(promptRows(10), 0);

    const MapHeader both = header("<-1>/r/b");
    EXPECT_EQ(objectsToDraw(4, both, false, false), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(objectsToDraw(4, both, true, false), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(objectsToDraw(4, both, true, true), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(objectsToDraw(4, header("<-1>/r"), false, true), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(objectsToDraw(2, header("<-1>"), false, false), (std::vector<int>{0, 1, 2}));

    EXPECT_DOUBLE_EQ(scaleBarLength(header("<1000;100>")), 100);
    EXPECT_NEAR(scaleBarLength(header("<-2;100>")), 10.89, 0.01);
    EXPECT_DOUBLE_EQ(scaleBarLength(header("<0;100>")), 0);
}

}  // namespace
}  // namespace atlas
