#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "base/file.h"
#include "base/number.h"
#include "formats/route_log.h"
#include "testing/exercise_test.h"

namespace tour {
namespace {

using testing::ElementsAre;

constexpr std::string_view texts =
    "Routes\n**\n\"-\"\n\"Watch\"\n\"Drive\"\n\"Shown\"\n\"Yours\"\n\"Right / of \\ (|%)\"\n\"Go on\"\n"
    "\"Too long\"\n\"**\"\n**\nThe instruction\n*\n";

class Tour : public test::ExerciseTest {
protected:
    test::Player& start(std::string_view lineA, std::string_view lineB, int tasks, int practice = 0,
                        const test::PlayerSetup& setup = {}) {
        installation.writeText(installation.languageFile("SMALL"),
                               std::string(texts) + std::string(lineA) + "\n" + std::string(lineB) + "\n***\n");
        return launch({.file = "SMALL", .tasks = tasks, .option = practice, .exercise = 47}, setup);
    }
};

/// The records of the route log, wherever the person's folder is.
std::vector<formats::RouteLogRecord> routeLog(const test::Installation& installation) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(installation.folder())) {
        if (entry.path().filename() == "ROU.DAT") {
            return formats::readRouteLog(base::readFile(entry.path().string()), base::CodePage::Oem850);
        }
    }
    ADD_FAILURE() << "no ROU.DAT";
    return {};
}

using Segment = std::pair<formats::RoutePoint, formats::RoutePoint>;

/// The segments of a route after its first.
std::vector<Segment> segments(const std::vector<formats::RoutePoint>& route) {
    std::vector<Segment> list;
    for (size_t k = 2; k < route.size(); ++k) list.push_back({route[k - 1], route[k]});
    return list;
}

TEST_F(Tour, UnderTheTallestMapTheResultLinesStayClearOfTheMapAndOfEachOther) {
    // Ten columns on the tallest map leave the least room below it.
    test::Player& player = start("b0,10,8,16,456,4", "12,4,.02,.1", 1, 0, {.screen = {800, 600}});
    ASSERT_TRUE(player.shows("The instruction")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitFor("Drive", 60)) << player.screenText();
    player.press(enter);
    ASSERT_TRUE(player.waitFor("Right", 30)) << player.screenText();

    // The map's lowest row, down the left edge, where no text stands.
    const platform::Canvas screen = player.screen({0, 0, 800, 600});
    const auto at = [&](int y) { return screen.pixel(platform::PointF{20, 1.0 * y}); };
    int mapBottom = 599;
    while (mapBottom > 0 && at(mapBottom) == at(599)) --mapBottom;
    const std::optional<test::ScreenText> score = player.find("Right");
    const std::optional<test::ScreenText> goOn = player.find("Go on");
    ASSERT_TRUE(score && goOn) << player.screenText();
    EXPECT_GT(score->bounds.y, mapBottom);
    EXPECT_FALSE(score->bounds.intersects(goOn->bounds));
    EXPECT_LE(goOn->bounds.bottom(), 600);
    EXPECT_FALSE(score->clipped || goOn->clipped);
}

TEST_F(Tour, DrivenRoutesAreComparedSegmentBySegmentAndLogged) {
    // Keys only, four columns and no diagonals, logged to a new file.
    test::Player& player = start("b11000001,4,0,24,300,6", "4,4,.02,.1", 2);
    ASSERT_TRUE(player.shows("The instruction")) << player.screenText() << player.messageBox().value_or("");
    player.press(space);
    ASSERT_TRUE(player.waitFor("Watch", 5));
    ASSERT_TRUE(player.waitFor("Drive", 60)) << player.screenText();
    // Enter at once: nothing driven, and the start at the left border adds no end point.
    player.wait(2);
    player.press(enter);
    ASSERT_TRUE(player.waitFor("Right", 30)) << player.screenText();
    EXPECT_TRUE(player.shows("Right 0 of")) << player.screenText();
    player.press(space);

    // Straight along the start row to the right border, four units a key.
    ASSERT_TRUE(player.waitFor("Drive", 60)) << player.screenText();
    player.wait(1);
    for (int i = 0; i < 150; ++i) player.press(platform::key::right);
    player.press(enter);
    ASSERT_TRUE(player.waitFor("Right", 30)) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(2));

    const std::vector<formats::RouteLogRecord> log = routeLog(installation);
    ASSERT_EQ(log.size(), 2u);
    const formats::RouteLogRecord& first = log[0];
    const formats::RouteLogRecord& second = log[1];
    EXPECT_EQ(first.columnCount, 4);
    EXPECT_EQ(first.cellSize, 160);
    EXPECT_THAT(first.driven, ElementsAre(first.shown.front()));
    const int firstSegments = static_cast<int>(first.shown.size()) - 2;
    EXPECT_EQ(first.segments, firstSegments);
    EXPECT_EQ(first.matches, 0);

    const int row = second.shown.front().row;
    std::vector<formats::RoutePoint> straight;
    for (int c = 0; c <= 5; ++c) straight.push_back({c, row});
    EXPECT_EQ(second.driven, straight);
    const std::vector<Segment> shownSegments = segments(second.shown);
    int matches = 0;
    for (const Segment& driven : segments(straight)) {
        matches += std::find(shownSegments.begin(), shownSegments.end(), driven) != shownSegments.end();
    }
    const int secondSegments = std::max(static_cast<int>(second.shown.size()) - 1, 5) - 1;
    EXPECT_EQ(second.matches, matches);
    EXPECT_EQ(second.segments, secondSegments);
    const int percent = static_cast<int>(base::roundHalfEven(static_cast<float>(matches * 100) / secondSegments));
    EXPECT_EQ(second.percent, percent);

    const formats::GeneralResultRecord g = general();
    const int allSegments = firstSegments + secondSegments;
    EXPECT_FLOAT_EQ(g.score, static_cast<float>(matches * 100) / allSegments);
    EXPECT_EQ(g.firstHalfScore, 0);
    EXPECT_FLOAT_EQ(g.secondHalfScore, percent == 0 ? 0 : static_cast<float>(matches * 100) / secondSegments);
    EXPECT_EQ(g.meanTime, 1.5);
    EXPECT_EQ(g.rightCount, matches);
    EXPECT_EQ(g.wrongCount, allSegments - matches);
    EXPECT_EQ(g.firstHalfWrongCount, firstSegments);
    EXPECT_EQ(g.count1, 0);
    EXPECT_EQ(g.count2, 4 * first.rowCount);
    EXPECT_DOUBLE_EQ(g.firstHalfTime, 2.0 / firstSegments);
    EXPECT_DOUBLE_EQ(g.secondHalfTime, 1.0 / secondSegments);
    EXPECT_EQ(g.level, -999);
    EXPECT_EQ(g.modeWord, 0b11000001);
    EXPECT_EQ(g.definitionRecord, 5);
    EXPECT_EQ(g.stateWord1.word(), 0);
    EXPECT_THAT(lists().values, ElementsAre(0, percent));
    EXPECT_THAT(lists().times, ElementsAre(2, 1));
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(Tour, WhileTheRouteIsShownNothingSteersAndTheCancelKeyStillCancels) {
    test::Player& player = start("b11000001,4,0,24,300,6", "4,4,.02,.1", 2);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Watch", 5));
    // The dot is under way: Enter ends no route, the arrow keys and the mouse steer no puck.
    player.wait(1.5);
    player.press(enter);
    for (int i = 0; i < 20; ++i) player.press(platform::key::right);
    player.moveMouse({400, 200});
    player.click({400, 200});
    EXPECT_TRUE(player.shows("Watch")) << player.screenText();
    ASSERT_TRUE(player.waitFor("Drive", 60)) << player.screenText();
    player.wait(1);
    player.press(enter);
    ASSERT_TRUE(player.waitFor("Right", 30)) << player.screenText();
    EXPECT_TRUE(player.shows("Right 0 of")) << player.screenText();
    player.press(space);

    ASSERT_TRUE(player.waitFor("Watch", 5));
    player.wait(1.5);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd(2));
    const test::RunResult result = installation.result();
    ASSERT_TRUE(result.cancel);
    EXPECT_EQ(result.cancel->tasksDone, 1);
    const std::vector<formats::RouteLogRecord> log = routeLog(installation);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0].driven, ElementsAre(log[0].shown.front()));
}

TEST_F(Tour, EscDuringTheShownRouteSkipsBothReplays) {
    test::Player& player = start("b11000001,4,0,24,300,6", "4,4,.02,.5", 1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Drive", 60)) << player.screenText();
    player.wait(1);
    for (int i = 0; i < 150; ++i) player.press(platform::key::right);
    player.press(enter);
    ASSERT_TRUE(player.shows("Shown")) << player.screenText();
    player.press(platform::key::escape);
    // The pause under way ends, then the judgement comes without the driven route's replay.
    bool sawDriven = false;
    ASSERT_TRUE(player.waitUntil(
        [&] {
            sawDriven = sawDriven || player.shows("Yours");
            return player.shows("Right");
        },
        30))
        << player.screenText();
    EXPECT_FALSE(sawDriven);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(2));
    const std::vector<formats::RouteLogRecord> log = routeLog(installation);
    ASSERT_EQ(log.size(), 1u);
    std::vector<formats::RoutePoint> straight;
    for (int c = 0; c <= 5; ++c) straight.push_back({c, log[0].shown.front().row});
    EXPECT_EQ(log[0].driven, straight);
}

TEST_F(Tour, KeysFinishAtTheBorderWhenTheyPassItAndOneTaskHasNoFirstHalf) {
    // Keys only, a route ends at the border; the dot steps one unit a frame, also on the diagonals.
    test::Player& player = start("b111000000,4,3,24,300,6", "5,1,.02,0", 1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Drive", 120)) << "the demonstration comes to its end";
    player.wait(1);
    // From the left border straight on to the right one; the last key step passes the border line.
    int presses = 0;
    while (!player.shows("Shown") && presses < 300) {
        player.press(platform::key::right);
        ++presses;
    }
    ASSERT_TRUE(player.shows("Shown") || player.waitFor("Right", 5)) << player.screenText();
    EXPECT_GT(presses, 100);
    ASSERT_TRUE(player.waitFor("Right", 30)) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(2));
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.firstHalfScore, -999);
    EXPECT_EQ(g.firstHalfWrongCount, -999);
    EXPECT_EQ(g.firstHalfTime, -99999);
    EXPECT_EQ(g.count1, 0);
    EXPECT_EQ(g.meanTime, 1);
    EXPECT_EQ(g.stateWord1.word(), 0);
    EXPECT_GT(g.secondHalfTime, 0);
    EXPECT_EQ(g.score, g.secondHalfScore);
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(Tour, WithLevelsTheLevelDigitsEndTheListLine) {
    installation.settings().runModeFlags = {formats::RunMode::Adaptive};
    test::Player& player = start("b1000000,4,3,24,300,6", "5,1,.02,0", 1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Drive", 120)) << "the demonstration comes to its end";
    // Ended at once after 2 seconds: nothing matches, and below 40 % the level falls from 3 to 2.
    player.wait(2);
    player.press(platform::key::enter);
    ASSERT_TRUE(player.waitFor("Right", 30)) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(2));
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.listFlags.word(), 19);
    EXPECT_EQ(g.level, 2);
    EXPECT_THAT(installation.readBytes("ii/R.DAT"), testing::EndsWith("\"e\",1\r\n 0, 2,2\r\n"));
}

}  // namespace
}  // namespace tour
