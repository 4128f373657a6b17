#include <gmock/gmock.h>

#include "base/random.h"
#include "exercises/6shortcut/drive.h"
#include "exercises/6shortcut/network.h"

namespace shortcut {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// 1 - 2 - 3 in a row 100 apart, 4 below 2, with diagonals from 4 to 1 and 3; 5 lies apart.
constexpr std::string_view fileText =
    "2\n"
    "5,0\n100,100\n200,100\n300,100\n200,200\n500,300\n"
    "1,2\n2,3\n2,4\n1,4\n3,4\n-1,-1\n"
    "1,3,\n"
    "1,4,3,9\n"
    "**\n"
    "3,0\n10,10\n20,10\n30,10\n1,2\n2,3\n-1,-1\n"
    "1,2,\n3,1,\n**\n";

TEST(Network, RoadsAreRectanglesWhoseBorderLiesOutside) {
    const std::array<Crossing, 4> corners = roadCorners({100, 100}, {200, 100}, 5);
    EXPECT_EQ(corners[0].x, 100);
    EXPECT_EQ(corners[0].y, 105);
    EXPECT_EQ(corners[1].x, 200);
    EXPECT_EQ(corners[1].y, 105);
    EXPECT_EQ(corners[2].y, 95);
    EXPECT_EQ(corners[3].x, 100);
    EXPECT_EQ(corners[3].y, 95);

    Network network({{100, 100}, {200, 100}});
    network.addRoad(1, 2);
    const Road road = network.roads(5).at(0);
    EXPECT_TRUE(road.contains(150, 104));
    EXPECT_FALSE(road.contains(150, 105));
    EXPECT_FALSE(road.contains(150, 95));
    EXPECT_FALSE(road.contains(201, 100));
}

TEST(Network, OrdersComeInTheSequenceThatBreaksTies) {
    EXPECT_THAT(permutations("123"), ElementsAre("123", "132", "213", "231", "312", "321"));
    EXPECT_THAT(permutations("1234"),
                ElementsAreArray({"1234", "1243", "1324", "1342", "1423", "1432", "2143", "2134",
                                  "2341", "2314", "2431", "2413", "3124", "3142", "3214", "3241",
                                  "3412", "3421", "4132", "4123", "4231", "4213", "4321", "4312"}));
    EXPECT_EQ(permutations("123456").size(), 720u);
}

TEST(Network, TheFileGivesItsNetworksAndTaskLines) {
    EXPECT_EQ(networkCount(fileText), 2);
    const NetworkSection first = readNetwork(fileText, 1, true);
    EXPECT_EQ(first.network.crossingCount(), 5);
    EXPECT_EQ(first.network.weight(1, 4), 141);
    EXPECT_EQ(first.network.weight(4, 1), 141);
    EXPECT_EQ(first.network.weight(1, 3), 0);
    // The last number without a comma is no goal.
    EXPECT_THAT(first.tasks, ElementsAre(ElementsAre(1, 3), ElementsAre(1, 4, 3)));

    const NetworkSection second = readNetwork(fileText, 2, true);
    EXPECT_EQ(second.network.crossingCount(), 3);
    EXPECT_THAT(second.tasks, ElementsAre(ElementsAre(1, 2), ElementsAre(3, 1)));
    EXPECT_TRUE(readNetwork(fileText, 2, false).tasks.empty());
    EXPECT_ANY_THROW(readNetwork(fileText, 3, false));
}

TEST(Network, TaskLinesOfTooManyGoalsOrUnknownCrossingsAreRefused) {
    EXPECT_THAT(parseTaskLine("1,2,3,4,5,1,2,3,", 5), ElementsAre(1, 2, 3, 4, 5, 1, 2, 3));
    EXPECT_ANY_THROW(parseTaskLine("1,2,3,4,5,1,2,3,4,", 5));
    EXPECT_ANY_THROW(parseTaskLine("1,", 5));
    EXPECT_ANY_THROW(parseTaskLine("1,6,", 5));
}

TEST(Network, TheBestTourVisitsTheGoalsInTheShortestOrder) {
    const Network network = readNetwork(fileText, 1, false).network;
    const std::optional<Path> path = shortestPath(network, 1, 3);
    ASSERT_TRUE(path);
    EXPECT_THAT(path->crossings, ElementsAre(1, 2, 3));
    EXPECT_EQ(path->length, 200);
    EXPECT_FALSE(shortestPath(network, 1, 5));

    // From 1 through 3 and 4 back to 1: 1-2-3 (200), 3-4 (141), 4-1 (141) either way round; the first order wins.
    const Tour round = findBestTour(network, {1, 3, 4, 1});
    EXPECT_EQ(round.length, 482);
    EXPECT_EQ(round.order, "1234");
    EXPECT_THAT(round.crossings, ElementsAre(1, 2, 3, 4, 1));

    const Tour oneWay = findBestTour(network, {1, 4, 3});
    EXPECT_EQ(oneWay.length, 282);
    EXPECT_THAT(oneWay.crossings, ElementsAre(1, 4, 3));
    EXPECT_ANY_THROW(findBestTour(network, {1, 5}));
    EXPECT_FALSE(connected(network, {1, 3, 5}));
    EXPECT_TRUE(connected(network, {1, 3, 4}));
}

TEST(Network, RandomGoalsAreApartAndStartAndEndLeaveRoomForTheirLabels) {
    std::vector<Crossing> crossings;
    for (int i = 0; i < 30; ++i) crossings.push_back({20 * i, 200});
    const Network network(crossings);
    base::Random random(7);
    bool roundTrips = false;
    bool oneWays = false;
    for (int run = 0; run < 50; ++run) {
        const std::vector<int> goals =
            drawGoals(network, {.count = 4, .roundTrip = true, .randomRoundTrip = true}, random);
        ASSERT_EQ(goals.size(), 4u);
        EXPECT_LE(network.crossing(goals.front()).x, 580);
        EXPECT_LE(network.crossing(goals.back()).x, 580);
        for (size_t i = 0; i < 3; ++i) {
            for (size_t j = i + 1; j < 3; ++j) EXPECT_GE(network.distance(goals[i], goals[j]), 100);
        }
        (goals.front() == goals.back() ? roundTrips : oneWays) = true;
    }
    EXPECT_TRUE(roundTrips);
    EXPECT_TRUE(oneWays);
    // Eight goals 50 apart cannot lie on a line of crossings only 60 long.
    const Network small({{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}});
    EXPECT_ANY_THROW(drawGoals(small, {.count = 8}, random));
}

TEST(Drive, TheCursorStaysOnTheRoadsAndCountsTheCrossingsItPasses) {
    const Network network = readNetwork(fileText, 1, false).network;
    const std::vector<Road> roads = network.roads(6);
    Drive drive(network, roads, {1, 4, 3}, 6);
    EXPECT_EQ(drive.step(0, -5), Drive::Step::Blocked);
    // Along the road to 2 and back: the end is no goal yet, and 2 counts again when entered again.
    for (int i = 0; i < 19; ++i) EXPECT_NE(drive.step(5, 0), Drive::Step::Blocked);
    EXPECT_THAT(drive.route(), ElementsAre(1, 2));
    for (int i = 0; i < 19; ++i) drive.step(-5, 0);
    EXPECT_THAT(drive.route(), ElementsAre(1, 2, 1));
    while (drive.route().back() != 4) ASSERT_NE(drive.step(4, 4), Drive::Step::Blocked);
    EXPECT_EQ(drive.visitedGoal(), 4);
    // Onto the middle of the crossing: a step along the edge of a diagonal road would be off it.
    EXPECT_EQ(drive.step(4, 4), Drive::Step::Moved);
    EXPECT_EQ(drive.step(4, -4), Drive::Step::Moved);
    Drive::Step step = Drive::Step::Moved;
    while (step != Drive::Step::Finished) ASSERT_NE(step = drive.step(4, -4), Drive::Step::Blocked);
    EXPECT_THAT(drive.route(), ElementsAre(1, 2, 1, 4, 3));
    EXPECT_EQ(drive.length(), 100 + 100 + 141 + 141);
}

TEST(Drive, ARouteOfTooManyCrossingsOverflows) {
    const Network network = readNetwork(fileText, 1, false).network;
    const std::vector<Road> roads = network.roads(6);
    Drive drive(network, roads, {1, 3}, 6);
    Drive::Step step = Drive::Step::Moved;
    for (int leg = 0; step != Drive::Step::Overflow; ++leg) {
        ASSERT_LT(leg, 200);
        for (int i = 0; i < 20 && step != Drive::Step::Overflow; ++i) step = drive.step(leg % 2 == 0 ? 5 : -5, 0);
    }
    EXPECT_EQ(drive.route().size(), 100u);
}

}  // namespace
}  // namespace shortcut
