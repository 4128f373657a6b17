#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>

#include "base/text.h"
#include "exercises/6shortcut/drive.h"
#include "exercises/6shortcut/network.h"
#include "testing/every_exercise/tested_program.h"
#include "testing/exercise_test.h"

namespace shortcut {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The network of the tests: 1 - 2 - 3 in a row 100 apart, 4 below 2 with diagonal roads to 1 and 3.
constexpr std::string_view network =
    "1\n"
    "4,0\n100,100\n200,100\n300,100\n200,200\n"
    "1,2\n2,3\n2,4\n1,4\n3,4\n-1,-1\n"
    "1,3,\n1,3,\n1,4,3,\n**\n";

constexpr std::string_view texts =
    "Shortest way\n**\n\"-\"\n\"-\"\n\"-\"\n\"-\"\n\"-\"\n\"-\"\n\"-\"\n"
    "\"Too many crossings\"\n\"Start\"\n\"End\"\n\"Round trip\"\n\"One way\"\n\"Visit the goals\"\n"
    "\"Shortest!\"\n\"Detour / %.[Shortest] in green\"\n**\nThe instruction\n*\n";

/// The pointer goes back here after each move.
constexpr platform::Point home{320, 240};

class Shortcut : public test::ExerciseTest {
protected:
    test::Player& start(std::string_view mode, int tasks, int practice = 0) {
        installation.writeText("vec/testnet.net", network);
        installation.writeText(installation.languageFile("SMALL"),
                               std::string(texts) + std::string(mode) + ",0,0,0,0,0,0,0,.5,testnet.net,0\n***\n");
        return launch({.file = "SMALL", .tasks = tasks, .option = practice, .exercise = 45});
    }

    /// Moves the mouse so many times by (dx, dy) from where the program puts the pointer back.
    void drive(int dx, int dy, int times) {
        for (int i = 0; i < times; ++i) player_->moveMouse({home.x + dx, home.y + dy});
    }
};

TEST_F(Shortcut, TheDrivenWayIsComparedWithTheShortest) {
    test::Player& player = start("b100000,2", 2);
    ASSERT_TRUE(player.shows("The instruction"));
    player.press(space);
    ASSERT_TRUE(player.waitFor("One way")) << player.screenText();
    EXPECT_TRUE(player.shows("Start"));

    // Off the road nothing moves; then right along the row through 2 to 3, in steps of at most 5.
    player.wait(1);
    drive(0, -5, 3);
    drive(40, 0, 39);
    player.wait(2);
    EXPECT_TRUE(player.shows("Shortest!")) << player.screenText();
    EXPECT_THAT(player.takeSounds(), testing::Contains("bang1.wav"));
    player.press(space);

    // The second task over the diagonals: 1-4-3 is 282 against 200.
    ASSERT_TRUE(player.waitFor("One way"));
    player.wait(2);
    drive(4, 4, 25);
    drive(4, -4, 24);
    player.wait(3);
    EXPECT_TRUE(player.shows("Detour 41 %.")) << player.screenText();
    EXPECT_TRUE(player.shows("Shortest in green")) << player.screenText();
    if (const char* shots = std::getenv("VELMORA_SCREENSHOTS"))
        player.saveScreenshot(std::string(shots) + "/6shortcut-detour.png");
    player.press(space);

    ASSERT_TRUE(player.waitForEnd(2));
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.score, 20.5);
    EXPECT_EQ(g.firstHalfScore, 0);
    EXPECT_EQ(g.secondHalfScore, 41);
    EXPECT_EQ(g.meanTime, 1.5);
    EXPECT_EQ(g.firstHalfTime, 1);
    EXPECT_EQ(g.secondHalfTime, 2);
    EXPECT_EQ(g.taskNo, 3);
    EXPECT_EQ(g.modeWord, 32);
    EXPECT_EQ(g.definitionRecord, 19);
    EXPECT_EQ(g.resultState.word(), 1575);
    EXPECT_EQ(g.stateWord1.word(), 256);
    EXPECT_EQ(g.stateWord2.word(), 256);
    EXPECT_EQ(g.listFlags.word(), 3);
    EXPECT_THAT(lists().values, ElementsAre(0, 41));
    EXPECT_THAT(lists().times, ElementsAre(1, 2));
    EXPECT_THAT(installation.readBytes("ii/R.DAT"), testing::EndsWith("\"e\",2\r\n0,41,1,2,\r\n"))
        << "the detours and times joined as texts";
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(Shortcut, AnOddRunHasNoFirstHalfAndATooLongRouteGivesTheTaskAgain) {
    test::Player& player = start("b100000,2", 1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("One way")) << player.screenText();
    EXPECT_FALSE(player.shows("Visit the goals"));
    // To and fro between 1 and 2 until the route has 100 crossings: its time counts, but the task comes again.
    player.wait(1);
    for (int leg = 0; leg < 120 && !player.shows("Too many crossings"); ++leg) drive(leg % 2 == 0 ? 5 : -5, 0, 20);
    ASSERT_TRUE(player.shows("Too many crossings")) << player.screenText();
    EXPECT_THAT(player.takeSounds(), testing::Contains("warn.wav"));
    player.press(space);
    ASSERT_TRUE(player.waitFor("One way"));
    EXPECT_TRUE(player.shows("1/1")) << player.screenText();
    player.wait(2);
    drive(5, 0, 39);
    player.wait(2);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(2));
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.meanTime, 3);
    // No task ends a first half: it has no score and a mean time of 0, and the one task is the second half, its
    // time that of the drive that grew too long as well.
    EXPECT_EQ(g.firstHalfScore, -999);
    EXPECT_EQ(g.secondHalfScore, 0);
    EXPECT_EQ(g.firstHalfTime, 0);
    EXPECT_EQ(g.secondHalfTime, 3);
    EXPECT_THAT(lists().values, ElementsAre(0));
    EXPECT_THAT(lists().times, ElementsAre(2));
}

TEST_F(Shortcut, ACancelWhileDrivingLeavesTheTasksDone) {
    installation.settings().runModeFlags.set(formats::RunMode::ShowTaskNumber);
    test::Player& player = start("b100000,2", 2);
    player.press(space);
    ASSERT_TRUE(player.waitFor("One way"));
    drive(5, 0, 39);
    player.wait(2);
    player.press(space);
    ASSERT_TRUE(player.waitFor("2/2"));
    drive(5, 0, 10);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd(2));
    const test::RunResult result = installation.result();
    ASSERT_TRUE(result.cancel);
    EXPECT_EQ(result.cancel->tasksDone, 1);
    EXPECT_FALSE(result.general);
}

TEST_F(Shortcut, DuringTheReplaysInputIsNotTakenAndTheCancelKeyStillCancels) {
    installation.settings().runModeFlags.set(formats::RunMode::ShowTaskNumber);
    test::Player& player = start("b100000,2", 2);
    player.press(space);
    ASSERT_TRUE(player.waitFor("One way"));
    player.wait(1);
    drive(40, 0, 39);
    // The driven route's two legs come back half a second apart; the judgement follows them.
    player.wait(0.2);
    EXPECT_FALSE(player.shows("Shortest!")) << player.screenText();
    player.press(space);
    drive(-40, 0, 5);
    player.wait(1);
    ASSERT_TRUE(player.shows("Shortest!")) << player.screenText();
    EXPECT_TRUE(player.shows("1/2")) << "the space bar went before there was anything to go on from";
    player.press(space);

    // Over the diagonals; the cancel key during the shortest tour's replay.
    ASSERT_TRUE(player.waitFor("2/2"));
    player.wait(1);
    drive(4, 4, 25);
    drive(4, -4, 24);
    player.wait(1.2);
    EXPECT_FALSE(player.shows("Detour")) << player.screenText();
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd(2));
    const test::RunResult result = installation.result();
    ASSERT_TRUE(result.cancel);
    EXPECT_EQ(result.cancel->tasksDone, 1);
    EXPECT_FALSE(result.general);
}

// The box has its two lines and its own title; the log gets no line, whose commas would only split it.
TEST_F(Shortcut, AGoalThatNoRoadReachesIsReportedWithACancelRecord) {
    installation.writeText("vec/apart.net", "1\n3,0\n10,10\n50,10\n90,90\n1,2\n-1,-1\n1,3,\n**\n");
    installation.writeText(installation.languageFile("SMALL"),
                           std::string(texts) + "b100000,2,0,0,0,0,0,0,0,.5,apart.net,0\n***\n");
    test::Player& player = launch({.file = "SMALL", .tasks = 2, .exercise = 45});
    player.press(space);
    ASSERT_TRUE(player.waitUntil([&] { return player.messageBox().has_value(); }, 5));
    EXPECT_EQ(*player.messageBox(), "6shortcut\nkeine Verbindung zwischen Start und Ziel möglich\nOK-Taste beendet");
    ASSERT_TRUE(endsOnFault(player, "keine Verbindung"));
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(Shortcut, ANetworkNeverChosenBeforeIsTheFirst) {
    installation.settings().runModeSelection = formats::VariantMode::InTurn;
    installation.writeText("vec/testnet.net", "2" + std::string(network).substr(1) + std::string(network).substr(2));
    installation.writeText(installation.languageFile("SMALL"),
                           std::string(texts) + "b100000,2,0,0,0,0,0,0,0,.5,testnet.net,0\n***\n");
    test::Player& player = launch({.file = "SMALL", .tasks = 2, .exercise = 45});
    player.press(space);
    ASSERT_TRUE(player.waitFor("One way"));
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd(2));
    EXPECT_EQ(installation.result().cancel.value().variantLetter, "A");
}

TEST_F(Shortcut, AnUnknownCrossingInATaskLineIsReportedWithACancelRecord) {
    installation.writeText("vec/bad.net", "1\n2,0\n10,10\n50,10\n1,2\n-1,-1\n1,7,\n**\n");
    installation.writeText(installation.languageFile("SMALL"),
                           std::string(texts) + "b100000,2,0,0,0,0,0,0,0,.5,bad.net,0\n***\n");
    test::Player& player = launch({.file = "SMALL", .tasks = 2, .exercise = 45});
    player.press(space);
    ASSERT_TRUE(endsOnFault(player, "crossing"));
    EXPECT_THAT(installation.errorLog(), ElementsAre(HasSubstr("6shortcut")));
}

/// Steers along the crossings of `way` as a careful client would: each move the one that stays on the roads and comes
/// nearest to the next crossing. `sim` follows the program's own cursor.
void steer(test::Player& player, Drive& sim, const Network& network, const std::vector<int>& way) {
    for (size_t next = 1; next < way.size(); ++next) {
        const Crossing goal = network.crossing(way[next]);
        const Crossing from = network.crossing(way[next - 1]);
        const double length = std::hypot(goal.x - from.x, goal.y - from.y);
        // A crossing counts as reached once the cross stands on its circle.
        const auto arrived = [&] {
            return sim.route().size() == next + 1 && std::hypot(sim.x() - goal.x, sim.y() - goal.y) <= 6;
        };
        for (int moves = 0; !arrived(); ++moves) {
            ASSERT_LT(moves, 400) << "stuck on the way to " << way[next] << " at " << sim.x() << "," << sim.y()
                                  << " after " << testing::PrintToString(sim.route()) << " of "
                                  << testing::PrintToString(way);
            std::pair<int, int> best{0, 0};
            double nearest = std::numeric_limits<double>::max();
            for (int dx = -4; dx <= 4; ++dx) {
                for (int dy = -4; dy <= 4; ++dy) {
                    Drive trial = sim;
                    if ((dx == 0 && dy == 0) || trial.step(dx, dy) == Drive::Step::Blocked) continue;
                    // Towards the crossing, and close to the line of the road.
                    const double off = length == 0 ? 0
                                                   : std::abs((goal.x - from.x) * (from.y - trial.y()) -
                                                              (from.x - trial.x()) * (goal.y - from.y)) /
                                                         length;
                    const double distance = std::hypot(trial.x() - goal.x, trial.y() - goal.y) + 3 * off;
                    if (distance < nearest) nearest = distance, best = {dx, dy};
                }
            }
            sim.step(best.first, best.second);
            player.moveMouse({home.x + best.first, home.y + best.second});
        }
    }
}

TEST_F(Shortcut, TheShippedTasksDrivenOnTheirShortestWaysHaveNoDetour) {
    installation.settings().runModeSelection = formats::VariantMode::First;
    const char* shots = std::getenv("VELMORA_SCREENSHOTS");
    for (const platform::Size screen :
         {platform::Size{640, 480}, platform::Size{1920, 1080}, platform::Size{1024, 768}}) {
        test::Player& player =
            launch({.file = "SHORT", .tasks = 4, .exercise = 45, .alternative = 5}, {.screen = screen});
        const NetworkSection section = readNetwork(installation.readBytes("vec/shortcut/ROADS.NET"), 1, true);
        const std::vector<Road> roads = section.network.roads(6);
        if (shots) player.saveScreenshot(base::format("%s/6shortcut-%d-start.png", shots, screen.width));
        player.press(space);
        for (int task = 0; task < 4; ++task) {
            ASSERT_TRUE(player.waitFor("through all goals")) << player.screenText();
            const std::vector<int>& goals = section.tasks.at(task);
            Drive sim(section.network, roads, goals, 6);
            player.wait(1);
            steer(player, sim, section.network, findBestTour(section.network, goals).crossings);
            if (shots) player.saveScreenshot(base::format("%s/6shortcut-%d-task%d.png", shots, screen.width, task));
            player.wait(10);
            EXPECT_TRUE(player.shows("shortest way!")) << player.screenText();
            player.press(space);
        }
        ASSERT_TRUE(player.waitForEnd(2));
        const formats::GeneralResultRecord g = general();
        EXPECT_EQ(g.score, 0);
        EXPECT_EQ(g.meanTime, 1);
        EXPECT_EQ(g.variantLetter, "A");
        EXPECT_THAT(lists().values, ElementsAre(0, 0, 0, 0));
        EXPECT_THAT(lists().times, ElementsAre(1, 1, 1, 1));
    }
}

}  // namespace
}  // namespace shortcut

// The client steers along a way, which random play never does: its runs end in cancel records.
bool test::randomPlayFinishes() {
    return false;
}
