#include "exercises/6atlas/globe.h"

#include <gtest/gtest.h>

namespace atlas {
namespace {

TEST(Globe, WorldRowsAreSteeperTowardsThePoles) {
    const GridOrigin world;
    EXPECT_EQ(worldRowOfLatitude(0, world), 293);
    EXPECT_EQ(worldRowOfLatitude(60, world), 171);
    EXPECT_EQ(worldRowOfLatitude(90, world), 88);
    EXPECT_EQ(worldRowOfLatitude(45, world), 208);   // 293.3 - 85.5, halves to even
    EXPECT_EQ(worldRowOfLatitude(-70, world), 406);  // below the south edge: 293.3 + 112.4
}

TEST(Globe, WorldLatitudeIsTheHalfDegreeAboveTheRow) {
    const GridOrigin world;
    EXPECT_DOUBLE_EQ(worldLatitude(293, world), 0.5);
    EXPECT_DOUBLE_EQ(worldLatitude(88, world), 83.5);
    EXPECT_DOUBLE_EQ(worldLatitude(172, world), 60);
    EXPECT_DOUBLE_EQ(worldLatitude(480, world), -56);
}

TEST(Globe, LongitudesOfTheLayouts) {
    const GridOrigin world;
    EXPECT_NEAR(worldLongitude(639, world), 191.418750 - 360, 1e-9);
    EXPECT_NEAR(worldLongitude(0, world), -168.01875, 1e-9);  // stays below -180's side: no wrap to the east
    EXPECT_DOUBLE_EQ(regionLongitude(273), 0);
    EXPECT_DOUBLE_EQ(regionLongitude(354), 10);
    EXPECT_DOUBLE_EQ(regionLatitude(450), 35.6);
    const GridOrigin grid{.x = 100, .y = 300};
    EXPECT_DOUBLE_EQ(gridLongitude(188, grid), 15);
    EXPECT_DOUBLE_EQ(gridLatitude(215, grid), 15);
}

TEST(Globe, GreatCircleDistances) {
    EXPECT_NEAR(greatCircleKm({10, 20}, {10, 20}), 0, 0.001);
    EXPECT_NEAR(greatCircleKm({0, 0}, {0, 90}), 10005.97, 0.01);  // a quarter of 2 pi 6370
    EXPECT_NEAR(greatCircleKm({0, 0}, {0, 180}), 20011.95, 0.01);
    // Nearly opposite points whose cosine rounds below -1 still give the half circumference.
    EXPECT_NEAR(greatCircleKm({45, 0}, {-45, 180}), 20012, 1);
}

TEST(Globe, AnswerDistanceByMapKind) {
    const GridOrigin world;
    // A positive kind is metres per design pixel: 3-4-5 pixels at 2000 m each.
    EXPECT_DOUBLE_EQ(answerDistanceKm(2000, {10, 10}, {13, 14}, world), 10);
    EXPECT_DOUBLE_EQ(answerDistanceKm(0, {10, 10}, {13, 14}, world), 0);
    // The regional map: one degree of longitude on latitude 35.6, the click rounded to whole pixels first.
    const double oneDegree = greatCircleKm({35.6, 0}, {35.6, 1});
    EXPECT_FLOAT_EQ(static_cast<float>(answerDistanceKm(-2, {281.4, 450.2}, {273, 450}, world)),
                    static_cast<float>(greatCircleKm({35.6, 8 / 8.1}, {35.6, 0})));
    EXPECT_NEAR(oneDegree, 90.4, 0.1);
    // The world map: the same row is the same latitude, whatever the click's fraction.
    EXPECT_NEAR(answerDistanceKm(-1, {298.6, 293.4}, {299, 293}, world), 0, 0.001);
}

}  // namespace
}  // namespace atlas
