#include <gmock/gmock.h>

#include "exercises/6region/districts.h"
#include "testing/exercise_test.h"

namespace region {
namespace {

using testing::ElementsAre;

TEST(Districts, TwoDotsOneAboveTheOtherShareAHorizontalBorder) {
    const MapRect map{0, 0, 639, 420};
    const std::vector<std::vector<Edge>> borders = districtBorders({{300, 100}, {300, 300}}, map);
    ASSERT_EQ(borders.size(), 2u);
    ASSERT_EQ(borders[0].size(), 1u);
    const Edge& edge = borders[0][0];
    EXPECT_EQ(edge.a.y, 200);
    EXPECT_EQ(edge.b.y, 200);
    EXPECT_EQ(std::min(edge.a.x, edge.b.x), 0);
    EXPECT_EQ(std::max(edge.a.x, edge.b.x), 639);
    ASSERT_EQ(borders[1].size(), 1u);
}

TEST(Districts, EveryBorderLiesHalfwayBetweenTwoDotsAndInsideTheMap) {
    const MapRect map{0, 0, 639, 420};
    base::Random random(9);
    for (int count = 3; count <= 7; ++count) {
        const std::vector<Pixel> seeds = placeSeeds(
            count, {.left = 50, .top = 50, .width = 539, .height = 320, .leastSquaredDistance = 2500}, random);
        for (size_t i = 0; i < seeds.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                const double dx = seeds[i].x - seeds[j].x;
                const double dy = seeds[i].y - seeds[j].y;
                EXPECT_GE(dx * dx + dy * dy, 2500);
            }
        }
        const auto borders = districtBorders(seeds, map);
        for (size_t s = 0; s < borders.size(); ++s) {
            EXPECT_FALSE(borders[s].empty());
            for (const Edge& edge : borders[s]) {
                for (const Pixel& end : {edge.a, edge.b}) {
                    EXPECT_TRUE(map.contains(end.x, end.y));
                    // The nearest seed to a border point is this district's, and another one is as near.
                    const auto distance = [&](const Pixel& seed) { return std::hypot(end.x - seed.x, end.y - seed.y); };
                    double nearestOther = 1e9;
                    for (size_t t = 0; t < seeds.size(); ++t) {
                        if (t != s) nearestOther = std::min(nearestOther, distance(seeds[t]));
                    }
                    EXPECT_NEAR(distance(seeds[s]), nearestOther, 1.5);
                }
            }
        }
    }
}

constexpr std::string_view texts =
    "Districts\n**\n\"-\"\n\"Spray\"\n\"Gap: /\"\n\"h3\"\n\"h4\"\n\"h5\"\n\"h6\"\n\"h7\"\n\"h8\"\n"
    "\"63,4,40,41,37,5,36,56,4,40,41,37,5,36,56,0\"\n**\nThe instruction\n*\n";

class Region : public test::ExerciseTest {
protected:
    test::Player& start(std::string_view alternative, int tasks) {
        installation.writeText(installation.languageFile("SMALL"),
                               std::string(texts) + std::string(alternative) + "\n***\n");
        return launch({.file = "SMALL", .tasks = tasks, .exercise = 50});
    }
};

TEST_F(Region, UncolouredDistrictsAreAllGapAndSprayedOnesLessSo) {
    test::Player& player = start("b100,20,5,0,0,0,2,0", 2);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Spray"));
    // Nothing sprayed: every sample counts the whole way to the frame.
    player.wait(2);
    player.press(enter);
    ASSERT_TRUE(player.waitFor("Gap:")) << player.screenText();
    const double unsprayed = std::stod(player.find("Gap:")->text.substr(5));
    EXPECT_GT(unsprayed, 40);
    player.press(space);

    // Each district sprayed in its own colour, row by row up to the border halfway between the dots.
    ASSERT_TRUE(player.waitFor("Spray"));
    player.wait(1);
    const auto dotAt = [&](platform::Colour dot) {
        long sx = 0, sy = 0, n = 0;
        for (int y = 0; y < 420; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (player.pixel({x, y}) == dot) sx += x, sy += y, ++n;
            }
        }
        EXPECT_GT(n, 0);
        return Pixel{static_cast<int>(sx / std::max(n, 1L)), static_cast<int>(sy / std::max(n, 1L))};
    };
    // The dots are one red step below the colours 4 and 40 of the table.
    const Pixel first = dotAt({189, 0, 0});
    const Pixel second = dotAt({29, 100, 220});
    for (int district = 1; district <= 2; ++district) {
        player.click({280 + 26 * district, 450});
        for (int y = 8; y < 416; y += 8) {
            bool down = false;
            for (int x = 6; x < 636; x += 4) {
                const double d1 = std::hypot(x - first.x, y - first.y);
                const double d2 = std::hypot(x - second.x, y - second.y);
                const bool mine = district == 1 ? d1 < d2 : d2 <= d1;
                if (mine && !down) player.mouseDown({x, y}), down = true;
                if (!mine && down) player.mouseUp({x, y}), down = false;
                if (!down) continue;
                player.moveMouse({x, y});
                player.wait(1.0 / 60);
            }
            if (down) player.mouseUp({636, y});
        }
    }
    if (const char* shots = std::getenv("VELMORA_SCREENSHOTS"))
        player.saveScreenshot(std::string(shots) + "/6region-sprayed.png");
    player.press(enter);
    ASSERT_TRUE(player.waitFor("Gap:")) << player.screenText();
    if (const char* shots = std::getenv("VELMORA_SCREENSHOTS"))
        player.saveScreenshot(std::string(shots) + "/6region-borders.png");
    const double sprayed = std::stod(player.find("Gap:")->text.substr(5));
    EXPECT_LT(sprayed, 6);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(2));
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.listFlags.word(), 15);
    EXPECT_EQ(g.definitionRecord, 26);
    EXPECT_EQ(g.resultState.word(), 1639);
    // The mouse and, as the settings offer helps, the help.
    EXPECT_EQ(g.stateWord1.word(), 256 + 1);
    EXPECT_EQ(lists().times.at(0), 2);
    EXPECT_EQ(lists().helpText, "00");
    EXPECT_THAT(lists().items, ElementsAre(2, 2));
    EXPECT_THAT(installation.readBytes("ii/R.DAT"), testing::EndsWith(" 2, 2,00\r\n"))
        << "the help digits end the line";
    EXPECT_NEAR(g.score, (unsprayed + sprayed) / 2, 0.06);
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

// The spray goes on while the button is held, stops at its release, and the cancel key cancels while it sprays.
TEST_F(Region, TheSprayLastsWhileTheButtonIsHeldAndACancelStopsIt) {
    test::Player& player = start("b100,20,5,0,0,0,2,0", 2);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Spray"));
    const platform::Point at{320, 200};
    std::vector<platform::Colour> before;
    const auto changed = [&] {
        int count = 0;
        size_t i = 0;
        for (int y = at.y - 30; y <= at.y + 30; ++y) {
            for (int x = at.x - 30; x <= at.x + 30; ++x, ++i) {
                if (before.size() < i + 1) before.push_back(player.pixel({x, y}));
                count += player.pixel({x, y}) != before[i];
            }
        }
        return count;
    };
    EXPECT_EQ(changed(), 0);
    player.click({306, 450});
    player.mouseDown(at);
    player.wait(0.5);
    const int held = changed();
    EXPECT_GT(held, 100);
    player.mouseUp(at);
    player.wait(0.5);
    EXPECT_EQ(changed(), held) << "the spray stops as the button is let go";
    player.mouseDown(at);
    player.wait(0.2);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.ended());
    ASSERT_TRUE(installation.result().cancel);
    EXPECT_EQ(installation.result().cancel->tasksDone, 0);
}

TEST_F(Region, AModeWithoutDistrictsOrATestStepOfNoneIsRefused) {
    for (const char* alternative : {"b10,20,5,0,0,0,2,0", "b100,20,0,0,0,0,2,0"}) {
        test::Player& player = start(alternative, 2);
        ASSERT_TRUE(player.messageBox()) << alternative;
        player.press(enter);
        ASSERT_TRUE(player.waitForEnd(2));
        EXPECT_TRUE(installation.result().cancel) << alternative;
    }
}

}  // namespace
}  // namespace region
