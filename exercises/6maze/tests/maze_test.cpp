#include <gmock/gmock.h>

#include <filesystem>

#include "base/file.h"
#include "formats/maze_file.h"
#include "testing/every_exercise/tested_program.h"
#include "testing/exercise_test.h"

namespace maze {
namespace {

using testing::ElementsAre;
namespace key = platform::key;

constexpr std::string_view texts =
    "Mazes\n**\n\"Mouse too\"\n\"A help costs /\"\n\"F1 helps\"\n\" s\"\n\"steer\"\n\"F1 help\"\n\"Esc gives up\"\n"
    "\"Helps: \"\n\"Solved!\"\n\"Given up.\"\n\"16,0,8,4,34,0,0,0,0,0,0,0,0,0,0,0\"\n**\nThe instruction\n*\n";

class Maze : public test::ExerciseTest {
protected:
    test::Player& start(std::string_view alternative, int tasks, int practice = 0) {
        installation.writeText(installation.languageFile("SMALL"),
                               std::string(texts) + std::string(alternative) + "\n***\n");
        return launch({.file = "SMALL", .tasks = tasks, .option = practice, .exercise = 49});
    }

    std::vector<formats::MazeLogRecord> mazeLog() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(installation.folder())) {
            if (entry.path().filename() == "LAB.DAT") {
                return formats::readMazeLog(base::readFile(entry.path().string()), base::CodePage::Oem850);
            }
        }
        ADD_FAILURE() << "no LAB.DAT";
        return {};
    }
};

// A maze of 2 x 2 has one cell, whose way leads straight to the gap on the right: cells 213 wide and 120 high, a disc
// of radius 26 that starts at x 256 and is out at x 383 or more, 26 a key.

TEST_F(Maze, TheDiscIsSteeredOutAndARunOfOneTaskHasOnlyTheRunningScore) {
    test::Player& player = start("b0,2,2,10,0,2,5,0", 1);
    ASSERT_TRUE(player.shows("The instruction")) << player.screenText();
    EXPECT_TRUE(player.shows("Mouse too"));
    player.press(space);
    ASSERT_TRUE(player.waitFor(" 0 s"));
    player.wait(3);
    EXPECT_TRUE(player.shows(" 3 s")) << player.screenText();
    for (int i = 0; i < 4; ++i) player.press(key::right);
    EXPECT_FALSE(player.shows("Solved!"));
    player.press(key::right);
    ASSERT_TRUE(player.shows("Solved!")) << player.screenText();
    // The right arrow never continues.
    player.press(key::right);
    EXPECT_TRUE(player.shows("Solved!"));
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(2));
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.score, 120);
    EXPECT_EQ(g.firstHalfScore, -999);
    EXPECT_EQ(g.secondHalfScore, 70);
    EXPECT_EQ(g.meanTime, 3);
    EXPECT_EQ(g.timePerRight, 3);
    EXPECT_EQ(g.rightCount, 1);
    EXPECT_EQ(g.wrongCount, 0);
    EXPECT_EQ(g.firstHalfWrongCount, -999);
    EXPECT_EQ(g.helpCount, -999);
    EXPECT_EQ(g.count1, 2);
    EXPECT_EQ(g.count2, 2);
    EXPECT_EQ(g.count3, 5);
    EXPECT_EQ(g.firstHalfTime, -99999);
    EXPECT_EQ(g.secondHalfTime, 3);
    EXPECT_EQ(g.real3, 2);
    EXPECT_EQ(g.count4, -99999);
    EXPECT_EQ(g.variantLetter, "M");
    EXPECT_EQ(g.resultState.word(), 1711);
    EXPECT_EQ(g.listFlags.word(), 11);
    EXPECT_EQ(g.definitionRecord, 1);
    EXPECT_EQ(g.level, -999);
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(Maze, HelpsCostPointsEscGivesUpAndEveryMovementIsLogged) {
    test::Player& player = start("b11000,2,2,10,2,1,5,0", 2);
    EXPECT_TRUE(player.shows("A help costs 5")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitFor(" 0 s"));
    player.wait(2);
    player.press(key::f1);
    player.wait(1);
    for (int i = 0; i < 5; ++i) player.press(key::right);
    ASSERT_TRUE(player.shows("Helps:  1   Solved!")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitFor(" 0 s"));
    player.wait(4);
    player.press(key::escape);
    ASSERT_TRUE(player.shows("Helps:  0   Given up.")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(2));

    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.firstHalfScore, 65);
    EXPECT_EQ(g.secondHalfScore, 50);
    EXPECT_EQ(g.score, 115);
    EXPECT_EQ(g.meanTime, 3.5);
    EXPECT_EQ(g.timePerRight, 7);
    EXPECT_EQ(g.firstHalfWrongCount, 0);
    EXPECT_EQ(g.helpCount, 1);
    EXPECT_EQ(g.firstHalfTime, 3);
    EXPECT_EQ(g.secondHalfTime, 4);
    EXPECT_EQ(g.stateWord1.word(), 129);
    EXPECT_EQ(g.stateWord2.word(), 1);
    EXPECT_THAT(lists().values, ElementsAre(1, 0));
    EXPECT_THAT(lists().times, ElementsAre(3, 4));
    EXPECT_EQ(lists().helpText, "10");

    const std::vector<formats::MazeLogRecord> log = mazeLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].maze.width, 2);
    EXPECT_THAT(log[0].palette, ElementsAre(16, 8, 4, 0, 34));
    EXPECT_EQ(log[0].discRadius, 26);
    EXPECT_EQ(log[0].header.taskNo, 1);
    EXPECT_EQ(log[1].header.inputLetter, "M");
    const auto& first = log[0].entries;
    EXPECT_EQ(first.front(), formats::MazeLogEntry(formats::MazeLogPosition{256, 168}));
    EXPECT_EQ(std::count(first.begin(), first.end(), formats::MazeLogEntry(formats::MazeEvent::Help)), 1);
    EXPECT_EQ(std::count(first.begin(), first.end(), formats::MazeLogEntry(formats::MazeEvent::Second)), 3);
    EXPECT_EQ(first.back(), formats::MazeLogEntry(formats::MazeEvent::TaskEnd));
    const auto& second = log[1].entries;
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[second.size() - 2], formats::MazeLogEntry(formats::MazeLogPosition{256, 168}));
    EXPECT_EQ(std::count(second.begin(), second.end(), formats::MazeLogEntry(formats::MazeEvent::Second)), 4);
}

// While a help shows the way, the arrows do nothing; Esc gives up at once, with the time of the Esc, and takes the way
// off the maze again.
TEST_F(Maze, EscDuringAHelpGivesUpAtOnceWithItsOwnTime) {
    test::Player& player = start("b11000,2,2,10,2,5,5,0", 2);
    player.press(space);
    ASSERT_TRUE(player.waitFor(" 0 s"));
    // The end of the way's stroke in the one cell, clear of the disc.
    const platform::Point wayEnd{383, 216};
    const platform::Colour bare = player.pixel(wayEnd);
    player.wait(1);
    player.press(key::f1);
    player.wait(2);
    EXPECT_NE(player.pixel(wayEnd), bare) << "the way shows";
    for (int i = 0; i < 5; ++i) player.press(key::right);
    EXPECT_FALSE(player.shows("Solved!"));
    player.press(key::escape);
    ASSERT_TRUE(player.shows("Helps:  1   Given up.")) << player.screenText();
    EXPECT_EQ(player.pixel(wayEnd), bare);
    player.press(space);
    ASSERT_TRUE(player.waitFor(" 0 s"));
    player.wait(2);
    for (int i = 0; i < 5; ++i) player.press(key::right);
    ASSERT_TRUE(player.shows("Helps:  0   Solved!")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(2));
    EXPECT_THAT(lists().values, ElementsAre(0, 1));
    EXPECT_THAT(lists().times, ElementsAre(3, 2));
    EXPECT_EQ(lists().helpText, "10");
    const std::vector<formats::MazeLogRecord> log = mazeLog();
    ASSERT_EQ(log.size(), 2u);
    const auto& first = log[0].entries;
    EXPECT_EQ(std::count(first.begin(), first.end(), formats::MazeLogEntry(formats::MazeEvent::Help)), 1);
    EXPECT_EQ(first.back(), formats::MazeLogEntry(formats::MazeEvent::TaskEnd));
}

TEST_F(Maze, AMazeOfTheFileStartsWhereItsWayBeginsAndAFileMazeOfTheWrongSizeIsRefused) {
    // Three rows, two of play: the way begins in row 2 and runs east to the gap.
    installation.writeText(installation.languageFile("OWN.LST"), "*\n2\n3\n3\n19\n1\n0\n0\n0\n*\n50\n3\n");
    test::Player& player = start("b10010000,2,2,10,0,2,5,0,OWN.LST", 2);
    player.press(space);
    ASSERT_TRUE(player.waitFor(" 0 s"));
    player.wait(1);
    // A disc of radius 21 this time, 21 a key: out at x 383 after seven.
    for (int i = 0; i < 7; ++i) player.press(key::right);
    ASSERT_TRUE(player.shows("Solved!")) << player.screenText();
    // Cells 96 high: the disc starts at y (2 + 0.4) x 96, in the row of the way.
    const std::vector<formats::MazeLogRecord> log = mazeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].entries.front(), formats::MazeLogEntry(formats::MazeLogPosition{256, 230}));
    player.press(space);
    ASSERT_TRUE(player.messageBox()) << player.screenText();
    player.press(enter);
    ASSERT_TRUE(player.waitForEnd(2));
    EXPECT_TRUE(installation.result().cancel);
    EXPECT_EQ(mazeLog().size(), 1u);
}

TEST_F(Maze, LevelsBeginAtThreeWithAHalvedMazeThatGrowsWhenSolvedQuickly) {
    installation.settings().runModeFlags.set(formats::RunMode::Adaptive);
    // 20 x 10 is halved to 11 x 6, which is raised to 17 x 14; Esc gives the maze up and lowers the level.
    test::Player& player = start("b0,20,10,10,0,2,5,0", 1);
    player.press(space);
    ASSERT_TRUE(player.waitFor(" 0 s"));
    player.press(key::escape);
    ASSERT_TRUE(player.shows("Given up.")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(2));
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(g.count1, 15);
    EXPECT_EQ(g.count2, 13);
    EXPECT_EQ(g.listFlags.word(), 11 + 16);
    EXPECT_EQ(lists().levelText, "2");
}

TEST_F(Maze, AMazeOfTheWrongSizeIsRefusedAtTheStart) {
    test::Player& player = start("b0,46,10,10,0,2,5,0", 2);
    ASSERT_TRUE(player.messageBox());
    player.press(enter);
    ASSERT_TRUE(player.waitForEnd(2));
    EXPECT_TRUE(installation.result().cancel);
}

}  // namespace
}  // namespace maze

// The client steers along a way, which random play never does: its runs end in cancel records.
bool test::randomPlayFinishes() {
    return false;
}
