#include "exercises/6atlas/map_files.h"

#include <gtest/gtest.h>

#include "base/error.h"

namespace atlas {
namespace {

TEST(MapFiles, HeaderBlockAndOptions) {
    const MapHeader world = parseMapHeader("<-1;5000;40;440>/9/u");
    EXPECT_EQ(world.kind, -1);
    EXPECT_DOUBLE_EQ(world.scaleKm, 5000);
    EXPECT_EQ(world.scaleBarX, 40);
    EXPECT_EQ(world.scaleBarY, 440);
    EXPECT_TRUE(world.twentyNineRows);
    EXPECT_EQ(world.textRows(), 29);
    EXPECT_TRUE(world.scaleInColour9);
    EXPECT_FALSE(world.roadLayer);
    EXPECT_DOUBLE_EQ(world.zoom(), 4);

    const MapHeader grid = parseMapHeader("<-3> Europe /-12/=8x /r/b/l");
    EXPECT_EQ(grid.kind, -3);
    EXPECT_DOUBLE_EQ(grid.scaleKm, 0);  // missing fields read as 0
    EXPECT_EQ(grid.shiftX, 12);
    EXPECT_EQ(grid.shiftY, 8);
    EXPECT_TRUE(grid.roadLayer && grid.borderLayer && grid.labelsInRow5);
    EXPECT_DOUBLE_EQ(grid.zoom(), 3.8);
}

TEST(MapFiles, FaultyHeadersAreReported) {
    for (const char* text : {
             "no block",
             "<-1;5000;40",
             "<x;1;2;3>",
             "<-4;1;2;3>",
             "<1;2;3;4;5>",
             "<1;-5;0;0>",
             "<99999;1;2;3>",
         }) {
        EXPECT_THROW(parseMapHeader(text), base::Error) << text;
    }
}

TEST(MapFiles, PlaceLines) {
    const Place place = parsePlaceLine("3,Bern,capital,Aare,-42,x7, 100 ,90,-1,");
    EXPECT_EQ(place.label, 3);
    EXPECT_EQ(place.name, "Bern");
    EXPECT_EQ(place.text3, "Aare");
    EXPECT_DOUBLE_EQ(place.distance, 100);
    EXPECT_DOUBLE_EQ(place.angle, 90);
    EXPECT_EQ(place.extra, "-1");
    // Nine fields with the "," that loading appends: the ninth is taken whole, a tenth ignored.
    EXPECT_EQ(parsePlaceLine("1,a,b,c,d,e,1,2,40;90,").extra, "40;90");
    EXPECT_EQ(parsePlaceLine("1,a,b,c,d,e,1,2,0,more,").extra, "0");
    EXPECT_THROW(parsePlaceLine("1,a,b,c,d,e,1,2"), base::Error);
    EXPECT_THROW(parsePlaceLine("0,a,b,c,d,e,1,2,3,"), base::Error);
    EXPECT_THROW(parsePlaceLine("101,a,b,c,d,e,1,2,3,"), base::Error);

    EXPECT_TRUE(splitValueText("-12 km").firstPrefix);
    EXPECT_EQ(splitValueText("-12 km").value, "12 km");
    EXPECT_FALSE(splitValueText("+8").firstPrefix);
}

TEST(MapFiles, PositionsAroundTheCentre) {
    const GridPoint centre{320, 256};
    EXPECT_EQ(polarPoint(100, 90, centre), (GridPoint{320, 156}));
    EXPECT_EQ(polarPoint(100, 0, centre), (GridPoint{420, 256}));
    EXPECT_EQ(polarPoint(100, 180, centre), (GridPoint{220, 256}));

    EXPECT_TRUE(placeMarking("-1", centre).cross);
    EXPECT_TRUE(placeMarking("", centre).extraPoints.empty());
    EXPECT_TRUE(placeMarking("0", centre).extraPoints.empty());
    EXPECT_EQ(placeMarking("40;90", centre).extraPoints, (std::vector<GridPoint>{{320, 216}}));
    EXPECT_EQ(placeMarking("40;90;10;0", centre).extraPoints.size(), 2u);
    EXPECT_EQ(placeMarking("40;90;0;0", centre).extraPoints.size(), 1u);
}

TEST(MapFiles, LabelList) {
    const auto labels = parseLabelList("3, city , river,mountain,/l");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], "city");
    EXPECT_EQ(placeLabel(labels, 2), "river");
    EXPECT_THROW(placeLabel(labels, 4), base::Error);
    EXPECT_TRUE(parseLabelList("3,a,b,c,").empty());
    EXPECT_THROW(parseLabelList("4,a,b,c,/l"), base::Error);
    EXPECT_THROW(parseLabelList("101,/l"), base::Error);
}

}  // namespace
}  // namespace atlas
