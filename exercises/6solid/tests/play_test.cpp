#include <gmock/gmock.h>

#include "testing/exercise_test.h"

namespace solid {
namespace {

using formats::Feedback;
using formats::RunMode;
using testing::ElementsAre;

constexpr platform::Modifiers shift{.shift = true};

/// A cube and a tetrahedron, in that order, with the copy fields 0.
constexpr std::string_view twoSolids =
    "2\n"
    "cube,6,12,8,0,0,0,\n"
    "-50,-50,-50,50,-50,-50,50,50,-50,-50,50,-50,-50,-50,50,50,-50,50,50,50,50,-50,50,50,\n"
    "4,1,4,3,2,4,5,6,7,8,4,1,2,6,5,4,2,3,7,6,4,3,4,8,7,4,4,1,5,8\n"
    "*\n"
    "tetra,4,6,4,0,0,0,\n"
    "50,50,50,50,-50,-50,-50,50,-50,-50,-50,50,\n"
    "3,3,1,2,3,2,1,4,3,4,1,3,3,3,2,4\n"
    "*\n";

class Solids : public test::ExerciseTest {
protected:
    Solids() {
        installation.settings().feedbackFlags = {Feedback::Praise, Feedback::ErrorText, Feedback::Solution};
        installation.settings().runModeFlags.clear(RunMode::HelpOnRequest);
        installation.settings().runModeFlags.clear(RunMode::OfferDemonstration);
        installation.writeText("vec/TESTS.VEC", twoSolids);
        installation.writeText(installation.languageFile("TNAMES"), "Solids\nCube\nTetrahedron\n");
    }

    test::Player& start(const std::string& parameters, int tasks, platform::Size screen = {640, 480}) {
        std::string texts = "Test\n**\n\"-\"\n\"Set the answers.\"\n";
        const char* entries[] = {"Help",  "Back edges", "Turn x",   "Turn y", "Turn z",
                                 "Faces", "Edges",      "Vertices", "Name"};
        for (const char* entry : entries) texts += std::string("\"") + entry + "\"\n";
        texts += "\"-\"\n\"-\"\n\"The help text\"\n\"Left: /\"\n";
        for (int index = 14; index <= 29; ++index) texts += "\"-\"\n";
        texts += "\"Demo, solid\"\n\"63,0,2,4,1,0,56,56,7,1,0,56,0,0,0,0\"\n**\nThe instruction\n*\n";
        installation.writeText(installation.languageFile("TSOLI"), texts + parameters + "\n");
        return launch({.file = "TSOLI", .tasks = tasks, .exercise = 64}, {.screen = screen});
    }
};

TEST_F(Solids, FacesEdgesAndNameByTheFunctionKeysFromTheInstructionToTheResult) {
    // Turn about x at F1, then faces, edges and the name at F2, F3 and F4.
    test::Player& player = start("1736,0,10,0,0,0,1,1,TESTS.VEC,TNAMES,0,1,0", 2);
    ASSERT_TRUE(player.shows("The instruction"));
    player.press(space);

    ASSERT_TRUE(player.waitFor("Set the answers."));
    EXPECT_TRUE(player.shows("Faces?"));
    // With two solids the first name shown is the second one.
    EXPECT_TRUE(player.shows("Tetrahedron"));
    for (int step = 0; step < 6; ++step) player.press(platform::key::f2);
    for (int step = 0; step < 12; ++step) player.press(platform::key::f3);
    player.press(platform::key::f4);
    EXPECT_TRUE(player.shows("Cube"));
    player.press(platform::key::f2, shift);
    player.press(platform::key::f2);
    player.press(platform::key::f1);
    player.wait(10);
    player.click("OK");
    EXPECT_TRUE(player.shows("100% OK")) << player.screenText();
    player.press(space);

    // The answers stay: 6 faces and 12 edges become 4 and 6; the name stays wrong.
    ASSERT_TRUE(player.waitFor("Set the answers."));
    EXPECT_TRUE(player.shows("Cube"));
    for (int step = 0; step < 2; ++step) player.press(platform::key::f2, shift);
    for (int step = 0; step < 6; ++step) player.press(platform::key::f3, shift);
    player.wait(20);
    player.click("OK");
    EXPECT_TRUE(player.shows("Tetrahedron")) << "the right name is shown";
    EXPECT_TRUE(player.shows("66.7% OK")) << player.screenText();
    player.press(space);

    ASSERT_TRUE(player.waitForEnd());
    const formats::GeneralResultRecord general = this->general();
    EXPECT_NEAR(general.score, 20.0 / 3 * 5 + 100 - 3, 1e-4);
    EXPECT_NEAR(general.firstHalfScore, 20 + 50 - 1, 1e-4);
    EXPECT_NEAR(general.secondHalfScore, 20.0 / 3 * 2 + 50 - 2, 1e-4);
    EXPECT_EQ(general.rightCount, 5);
    EXPECT_EQ(general.wrongCount, 1);
    EXPECT_EQ(general.helpCount, formats::notMeasured);
    EXPECT_EQ(general.taskNo, 3);
    EXPECT_EQ(general.modeWord, 1736);
    EXPECT_EQ(resultLines().at(4), "\"e\",2");
    EXPECT_EQ(resultLines().at(5), " 3, 2, 10, 20, 2, 3,--");
}

TEST_F(Solids, AnOfferedDemonstrationWithoutSecondsPerSolidNamesNoLimit) {
    test::Player& player = start("1737,0,10,0,0,0,1,1,TESTS.VEC,TNAMES,0,1,0", 2);
    ASSERT_TRUE(player.shows("The instruction"));
    EXPECT_TRUE(player.shows("You may leave it at any time.")) << player.screenText();
    EXPECT_FALSE(player.shows("for up to")) << player.screenText();
}

TEST_F(Solids, TheMouseWithAutoRepeatAfterADemonstrationThatCostsAMinute) {
    // Faces at 45 to 120 and edges at 120 to 195: up in the upper part of the arrows, down below it.
    const platform::Point facesUp{570, 60};
    const platform::Point edgesDown{570, 160};
    test::Player& player = start("1737,0,10,0,0,40,1,1,TESTS.VEC,TNAMES,0,1,0", 2);
    ASSERT_TRUE(player.shows("The instruction"));
    EXPECT_TRUE(player.shows("for up to 1 min.")) << "two solids of 40 seconds";
    player.press('Y');
    ASSERT_TRUE(player.waitFor("Demo, solid 1")) << player.screenText();
    EXPECT_TRUE(player.shows("Faces:"));
    const auto picture = [&player] {
        std::vector<platform::Colour> pixels;
        for (int y = 80; y < 320; y += 2)
            for (int x = 80; x < 320; x += 2) pixels.push_back(player.pixel({x, y}));
        return pixels;
    };
    const std::vector<platform::Colour> before = picture();
    player.press(platform::key::f1);
    EXPECT_NE(picture(), before) << "the turn works in the demonstration";
    player.press(platform::key::f1, shift);
    EXPECT_EQ(picture(), before) << "and turns back";
    // Each solid has its own 40 seconds, counted down aloud in the last 20; after the last the end is told.
    EXPECT_FALSE(player.shows("Left:"));
    player.wait(41);
    EXPECT_TRUE(player.shows("Demo, solid 2")) << player.screenText();
    EXPECT_FALSE(player.shows("Left:"));
    player.wait(30);
    EXPECT_TRUE(player.shows("Left: ")) << player.screenText();
    ASSERT_TRUE(player.waitFor("The time for the demonstration is over.", 11)) << player.screenText();
    player.wait(3);
    EXPECT_TRUE(player.shows("The time for the demonstration is over.")) << "until the client goes on";
    player.press(space);
    ASSERT_TRUE(player.waitFor("Set the answers.")) << player.screenText();

    for (int click = 0; click < 3; ++click) player.click(facesUp);
    player.click(facesUp, platform::MouseButton::Right);
    // One step at the press, then after half a second, then every 200 ms: 0.5, 0.7 and 0.9.
    player.mouseDown(facesUp);
    player.wait(1.05);
    player.mouseUp(facesUp);
    EXPECT_TRUE(player.shows("6")) << player.screenText();
    player.takeSounds();
    player.click(edgesDown);
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav")) << "below 0";
    player.wait(5);
    player.click("OK");
    player.press(space);
    ASSERT_TRUE(player.waitFor("Set the answers."));
    player.wait(4);
    player.click("OK");
    player.press(space);

    ASSERT_TRUE(player.waitForEnd());
    // Either order gives one right answer a task: 6 faces fit the cube, the first name shown the tetrahedron.
    const formats::GeneralResultRecord general = this->general();
    EXPECT_EQ(general.rightCount, 2);
    EXPECT_EQ(general.modeWord, 1737) << "the demonstration was taken";
    EXPECT_NEAR(general.score, 20.0 / 3 * 2 + 100 - 10.05 / 10 - 1, 1e-3);
    EXPECT_THAT(resultLines().at(5), testing::AnyOf(testing::HasSubstr(" 2, 3,--"), testing::HasSubstr(" 3, 2,--")));
    EXPECT_THAT(resultLines().at(6), testing::StartsWith("s5Y"));
    const std::vector<std::string> feedback = installation.readLines("ii/FB.DAT");
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_THAT(feedback[0], testing::HasSubstr(" 80")) << "the demonstration's seconds";
}

TEST_F(Solids, ASolidKeepsItsProportionsOnAWideScreen) {
    test::Player& player = start("1736,0,10,0,0,0,1,1,TESTS.VEC,TNAMES,0,0,0", 1, {1920, 1080});
    player.press(space);
    ASSERT_TRUE(player.waitFor("Set the answers.")) << player.screenText();
    // The cube, hardly turned, is as wide as it is high: the box of its drawn pixels around the turning centre.
    const platform::Colour background = player.pixel({5, 1000});
    int left = 1920;
    int right = 0;
    int top = 1080;
    int bottom = 0;
    for (int y = 150; y < 760; y += 2) {
        for (int x = 300; x < 900; x += 2) {
            if (player.pixel({x, y}) == background) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GT(bottom, top) << "nothing drawn";
    EXPECT_NEAR(static_cast<double>(right - left) / (bottom - top), 1.0, 0.06)
        << left << "-" << right << " x " << top << "-" << bottom;
}

TEST_F(Solids, HelpInTheDemonstrationCostsNothing) {
    test::Player& player = start("3851,0,10,0,0,40,1,1,TESTS.VEC,TNAMES,0,1,0", 1);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("Demo, solid 1"));
    player.click({450, 30});
    EXPECT_TRUE(player.shows("The help text")) << player.screenText();
    // The next solid when the key is let go, and the end after the last.
    player.keyDown('N');
    EXPECT_TRUE(player.shows("Demo, solid 1"));
    player.keyUp('N');
    player.press('N');  // while the next solid turns into view: refused
    ASSERT_TRUE(player.waitFor("Demo, solid 2", 1)) << player.screenText();
    player.wait(1);
    EXPECT_TRUE(player.shows("Demo, solid 2")) << player.screenText();
    player.press('N');
    ASSERT_TRUE(player.waitFor("The time for the demonstration is over.", 1)) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitFor("Set the answers."));
    player.click("OK");
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(general().helpCount, 0);
    EXPECT_EQ(general().stateWord2.word() & 1, 0);
}

TEST_F(Solids, CountdownsForTheAnswerAndThePauseAndHelpOncePerTask) {
    test::Player& player = start("1738,0,10,25,3,0,1,1,TESTS.VEC,TNAMES,0,1,0", 1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Set the answers."));
    player.press(platform::key::f1);
    EXPECT_TRUE(player.shows("The help text"));
    player.press(platform::key::f1);
    player.wait(4);
    EXPECT_FALSE(player.shows("Left:")) << "silent until 21 seconds are left";
    player.wait(1);
    EXPECT_TRUE(player.shows("Left: 20")) << player.screenText();
    player.wait(19);
    EXPECT_TRUE(player.shows("Left: 1"));
    player.wait(1);
    EXPECT_TRUE(player.shows("0% OK")) << "the answer was taken at 0";
    EXPECT_TRUE(player.shows("Left: 3")) << "the pause counts its whole length";
    player.wait(3);
    ASSERT_TRUE(player.waitForEnd()) << "the pause went on by itself";
    const formats::GeneralResultRecord general = this->general();
    EXPECT_EQ(general.helpCount, 1);
    EXPECT_EQ(general.stateWord2.word() & 1, 1);
    EXPECT_NEAR(general.score, 100 - 2.5 - 1, 1e-3);
    EXPECT_EQ(resultLines().at(5), " 0, 25, 2,1");
}

TEST_F(Solids, ACancelAfterTheFirstTaskKeepsItsListsAfterTheOfferAnswer) {
    test::Player& player = start("1737,0,10,0,0,40,1,1,TESTS.VEC,TNAMES,0,1,0", 2);
    player.press('N');
    ASSERT_TRUE(player.waitFor("Set the answers."));
    player.wait(2);
    player.click("OK");
    player.press(space);
    ASSERT_TRUE(player.waitFor("Set the answers."));
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd());
    const std::vector<std::string> lines = resultLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_THAT(lines[0], testing::StartsWith("s5N"));
    EXPECT_THAT(lines[1], testing::StartsWith("\"c\",1,15,\"A\",1736,"));
    EXPECT_EQ(lines[2], " 0, 2, 2,-");
}

// Ten steps of 300 ms turn the cube into view before the menu comes and the clock starts: keys meanwhile do nothing,
// and a cancel still cancels.
TEST_F(Solids, KeysWaitWhileTheSolidTurnsIntoViewAndACancelDoesNot) {
    test::Player& player = start("1736,0,10,0,0,0,10,100,TESTS.VEC,TNAMES,0,1,0", 2);
    player.press(space);
    player.wait(2.9);
    EXPECT_FALSE(player.shows("Set the answers.")) << player.screenText();
    // Six faces would be right.
    for (int step = 0; step < 6; ++step) player.press(platform::key::f2);
    player.wait(0.2);
    ASSERT_TRUE(player.shows("Set the answers.")) << player.screenText();
    for (int step = 0; step < 12; ++step) player.press(platform::key::f3);
    player.press(platform::key::f4);
    player.wait(10);
    player.click("OK");
    EXPECT_TRUE(player.shows("66.7% OK")) << player.screenText();
    player.press(space);
    player.wait(1);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd());
    const std::vector<std::string> lines = resultLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines[0], testing::StartsWith("\"c\",1,"));
    // Two of three right, in the 10.1 seconds from the end of the turning at 3 seconds.
    EXPECT_THAT(lines[1], testing::StartsWith(" 2, 10.1,"));
}

// Tab and Enter on the next button still turn the page while a solid turns into view; the next solid then turns in
// alone, and its page shows only its own answers.
TEST_F(Solids, TheNextPageOfTheDemonstrationDuringTheTurnShowsOnlyItsOwnSolid) {
    test::Player& player = start("1737,0,10,0,0,0,10,100,TESTS.VEC,TNAMES,0,1,0", 2);
    player.press('Y');
    player.wait(1);
    EXPECT_FALSE(player.shows("Demo, solid 1")) << player.screenText();
    player.press(platform::key::tab);
    player.press(platform::key::enter);
    player.wait(2.9);
    EXPECT_FALSE(player.shows("Demo, solid 2")) << "the second solid has its own ten steps";
    player.wait(0.2);
    EXPECT_TRUE(player.shows("Demo, solid 2")) << player.screenText();
    EXPECT_TRUE(player.shows("Tetrahedron")) << player.screenText();
    player.wait(3);
    EXPECT_FALSE(player.shows("Cube")) << player.screenText();
    EXPECT_FALSE(player.shows("Demo, solid 1")) << player.screenText();
}

// A divisor of 0, no question, a range beyond the file and a record beyond the limits end in a message and the
// cancel record before any task.
TEST_F(Solids, AnAlternativeOrAFileThatCannotRunIsRefusedAtLoad) {
    const std::string lines[] = {
        "1736,0,0,0,0,0,1,1,TESTS.VEC,TNAMES,0,1,0",
        "1080,0,10,0,0,0,1,1,TESTS.VEC,TNAMES,0,1,0",
        "1736,0,10,0,0,0,1,1,TESTS.VEC,TNAMES,0,2,0",
    };
    for (const std::string& line : lines) {
        test::Player& player = start(line, 2);
        ASSERT_TRUE(player.messageBox()) << line;
        player.press(platform::key::enter);
        ASSERT_TRUE(player.waitForEnd()) << line;
        EXPECT_TRUE(installation.result().cancel.has_value()) << line;
        EXPECT_FALSE(installation.result().general.has_value()) << line;
    }
    installation.writeText("vec/TESTS.VEC", "1\ncube,6,12,8,0,0,0,0,0,0\n*\n");
    test::Player& player = start("1736,0,10,0,0,0,1,1,TESTS.VEC,TNAMES,0,0,0", 2);
    ASSERT_TRUE(player.messageBox());
    player.press(platform::key::enter);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_TRUE(installation.result().cancel.has_value());
}

}  // namespace
}  // namespace solid
