#include <gmock/gmock.h>

#include <set>

#include "exercises/6gallery/archive.h"
#include "exercises/6gallery/parameters.h"
#include "runtime/orbits/orbit.h"

namespace gallery {

using runtime::Orbit;
using runtime::OrbitTracer;
namespace {

using platform::Point;
using testing::ElementsAre;

TEST(Sequence, FollowsTheRateOfNewItemsAndNeverStandsStill) {
    base::Random random(1);
    const auto different = [&](int items, double newRate) {
        const Order order = randomSequence(items, 40, newRate, random);
        EXPECT_EQ(std::ranges::adjacent_find(order), order.end());
        return static_cast<int>(std::set(order.begin(), order.end()).size());
    };
    EXPECT_EQ(different(80, 1), 40);
    EXPECT_EQ(different(2, 1), 2);
    EXPECT_EQ(different(5, 0), 2);
    EXPECT_NEAR(different(50, 0.5), 22, 6);
}

TEST(Sequence, TheFirstItemReturnsThirdToFifthAndRepeatsArePulledApart) {
    base::Random random(1);
    std::set<Order> planted;
    for (int run = 0; run < 30; ++run) {
        Order order = plainOrder(5);
        plantRepeat(order, random);
        planted.insert(order);
    }
    EXPECT_THAT(planted, ElementsAre(Order{0, 1, 0, 3, 4}, Order{0, 1, 2, 0, 4}, Order{0, 1, 2, 3, 0}));

    for (auto [order, expected] :
         {std::pair<Order, Order>{{5, 5, 7}, {5, 7, 5}}, {{5, 5, 5}, {5, 5, 5}}, {{5, 5, 5, 7, 8}, {5, 7, 5, 8, 5}}}) {
        separateRepeats(order);
        EXPECT_EQ(order, expected);
    }
}

TEST(Archive, AListOfTwelveAlwaysHasTheRightNameOnce) {
    base::Random random(1);
    Archive archive;
    const Order order = plainOrder(20);
    for (const int item : order) archive.giveName(item, "n" + std::to_string(item));
    for (const int item : order) {
        const Archive::Choice choice = archive.choiceFor(item, order, random);
        EXPECT_EQ(std::set(choice.names.begin(), choice.names.end()).size(), 12u);
        EXPECT_EQ(choice.names.at(choice.rightRow), "N" + std::to_string(item));
    }
}

TEST(Orbit, EachPathIsBentAndTurnedAndOnlyDotsInTheWindowArePlotted) {
    // Without a turn, a step takes (x, y) to (x / 2, y - x * x / 4). The corners of the window are the four starts.
    OrbitTracer tracer(Orbit("0,2,0,2,2,1,0,0.5,0.25"), {10, 100});
    std::vector<std::pair<Point, int>> dots;
    while (tracer.trace(3, [&](Point dot, int column) { dots.emplace_back(dot, column); })) {
    }
    const auto dot = [](int x, int y, int column) { return std::pair{Point{x, y}, column}; };
    EXPECT_THAT(dots,
                ElementsAre(dot(0, 0, 0), dot(0, 0, 0), dot(0, 100, 0), dot(0, 100, 0), dot(5, 50, 1), dot(2, 37, 1)));
}

TEST(Parameters, TimesAreCappedAndTheAreaSitsInTheUpperPart) {
    base::Random random(1);
    base::FieldReader fields("b110011000000,b0,0,0\n1,0,0,100,70,,-5,0\n400,300\n9,66,2,b11\n");
    const Parameters read = readParameters(fields, random);
    EXPECT_EQ(read.kind, Kind::Orbits);
    EXPECT_EQ(read.mode, Mode::Archive);
    EXPECT_THAT((std::array{read.showTime, read.pauseTime, read.demoTime}), testing::Each(65));
    EXPECT_THAT(read.firstItem, testing::AllOf(testing::Ge(0), testing::Le(4)));
    EXPECT_EQ(pictureArea(read, false).topLeft, (runtime::DesignPoint{120, 45}));
    EXPECT_EQ(pictureArea(read, false).bottomRight, (runtime::DesignPoint{519, 345}));
    EXPECT_EQ(pictureArea(read, true).bottomRight, (runtime::DesignPoint{408, 345}));
}

}  // namespace
}  // namespace gallery
