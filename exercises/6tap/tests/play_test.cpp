#include <gmock/gmock.h>

#include "base/text.h"
#include "platform/canvas.h"
#include "testing/exercise_test.h"

namespace tap {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A picture of 200 x 100 and a list of five things in it, of which the first line counts four: a block of three
/// tasks then always starts at the first. On the 640 x 480 screen the picture stands at (220, 142),
/// so the target (20, 10)-(59, 49) of the first lines is (240, 152)-(279, 191) on the screen.
class Tapping : public test::ExerciseTest {
protected:
    Tapping() {
        platform::Canvas picture({200, 100}, {200, 220, 240});
        EXPECT_TRUE(picture.save(installation.path("bmp/tiny.bmp")));
        installation.writeText(installation.languageFile("TINY.LST"),
                               "4\n3,tiny.bmp,Left,20,10,59,49\n4,tiny.bmp,Middle,80,10,119,49\n"
                               "5,tiny.bmp,Right,140,10,179,49\nx,tiny.bmp,Extra,20,10,59,49\n"
                               "2,tiny.bmp,Last,20,10,59,49\n*\n");
    }

    test::Player& start(const std::string& parameters, int tasks = 3) {
        return startOn({.name = "TINYT",
                        .heading = "Tiny",
                        .texts = {"-", "Tiny", "Show the answers first?", "Preview", "That was the preview.",
                                  "@RGB0,250,250,250,1,0,0,120,2,200,0,0"},
                        .instruction = "Click on the named thing.",
                        .alternative = parameters},
                       {.tasks = tasks, .exercise = 56});
    }

    static constexpr platform::Point onLeftEdge{240, 152}, offTarget{380, 220}, besidePicture{100, 100};
};

TEST_F(Tapping, ARunFromTheInstructionToTheResult) {
    // Praise and the target frame are asked for.
    installation.settings().feedbackFlags = {formats::Feedback::Praise, formats::Feedback::Solution};
    installation.settings().runModeFlags = {};
    test::Player& player = start("b0,2,0,0,TINY.LST,0,0,0,0");
    ASSERT_TRUE(player.waitFor("Left")) << player.screenText();

    // Task 1: the edge of the target counts, after 2 seconds.
    player.wait(2);
    player.click(onLeftEdge);
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(space);

    // Task 2: a click beside the picture is no answer; one on the picture but off the target is wrong.
    ASSERT_TRUE(player.waitFor("Middle"));
    const platform::Colour before = player.pixel({300, 152});
    player.wait(1);
    player.click(besidePicture);
    EXPECT_FALSE(player.shows(">>"));
    player.wait(2);
    player.click(offTarget);
    // The target of "Middle" is framed: its corner (300, 152) takes the ink.
    EXPECT_NE(player.pixel({300, 152}), before);
    player.press(space);

    // Task 3.
    ASSERT_TRUE(player.waitFor("Right"));
    player.wait(1.5);
    player.click({380, 170});
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));

    const formats::GeneralResultRecord result = general();
    // Three tasks: the first half is the first task alone.
    EXPECT_NEAR(result.score, 200.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 100);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 50);
    EXPECT_NEAR(result.meanTime, 6.5 / 3, 1e-5);
    EXPECT_NEAR(result.timePerRight, 3.25, 1e-5);
    EXPECT_EQ(result.rightCount, 2);
    EXPECT_EQ(result.wrongCount, 1);
    EXPECT_EQ(result.firstHalfWrongCount, 0);
    EXPECT_EQ(result.helpCount, -999);
    EXPECT_EQ(result.count1, -99999);
    EXPECT_NEAR(result.firstHalfTime, 2, 1e-5);
    EXPECT_NEAR(result.secondHalfTime, 2.25, 1e-5);
    EXPECT_DOUBLE_EQ(result.real3, 0);
    // Three tasks of a demonstration picture's 2 seconds.
    EXPECT_DOUBLE_EQ(result.real4, 6);
    EXPECT_EQ(result.taskNo, 4);
    EXPECT_EQ(result.listFlags.word(), 0b111);
    EXPECT_EQ(result.resultState.word(), 0b1000001111);
    EXPECT_EQ(result.stateWord1.word(), 0b100000000);
    EXPECT_EQ(result.stateWord2.word(), 0b100000000);
    EXPECT_EQ(result.definitionRecord, 5);
    EXPECT_EQ(result.level, -999);
    EXPECT_EQ(result.count4, -99999);
    EXPECT_THAT(lists().values, ElementsAre(1, 0, 1));
    EXPECT_THAT(lists().items, ElementsAre(0, 1, 2));
    // The list line stays open: nothing ends it.
    EXPECT_TRUE(installation.readBytes("ii/R.DAT").ends_with(", 0, 1, 2,")) << installation.readBytes("ii/R.DAT");
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Tapping, TheDemonstrationComesFirstAndMissedPicturesCanBeRepeated) {
    installation.settings().runModeFlags = {formats::RunMode::OfferDemonstration, formats::RunMode::OfferRepeat,
                                            formats::RunMode::ShowTaskNumber};
    installation.settings().outputFlags.set(formats::Output::SwRecords);
    installation.settings().generalFlags.set(formats::General::CancelButton);
    test::Player& player = start("b0,2,0,0,TINY.LST,0,0,0,0");
    ASSERT_TRUE(player.waitFor("Show the answers first?")) << player.screenText();
    player.press('Y');

    // Each picture with its target framed; N shows the next at once, the timer the one after.
    ASSERT_TRUE(player.waitFor("Left")) << player.screenText();
    EXPECT_TRUE(player.shows("1/3"));
    EXPECT_TRUE(player.shows("Preview"));
    player.press('N');
    EXPECT_TRUE(player.shows("Middle"));
    player.wait(1.9);
    EXPECT_TRUE(player.shows("2/3"));
    player.wait(0.2);
    EXPECT_TRUE(player.shows("Right")) << player.screenText();
    player.press('E');
    EXPECT_TRUE(player.shows("That was the preview."));
    player.wait(2.9);
    EXPECT_FALSE(player.shows("1/3"));
    ASSERT_TRUE(player.waitFor("1/3", 0.5));

    // Left missed, Middle found, Right missed.
    player.click(offTarget);
    player.press(space);
    player.click({300, 170});
    player.press(space);
    player.click(offTarget);
    player.press(space);

    ASSERT_TRUE(player.waitFor("were not solved")) << player.screenText();
    player.press('Y');
    // The repeat takes the missed pictures in the order in which they were missed.
    ASSERT_TRUE(player.waitFor("Left")) << player.screenText();
    EXPECT_TRUE(player.shows("1/2")) << player.screenText();
    EXPECT_TRUE(player.shows("R-1"));
    player.click(onLeftEdge);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Right"));
    player.click({627, 11});
    ASSERT_TRUE(player.waitForEnd(5));

    const test::RunResult run = installation.result();
    const formats::GeneralResultRecord& result = run.general.value();
    EXPECT_NEAR(result.real3, 2.1, 1e-6);
    EXPECT_EQ(result.rightCount, 1);
    // The offer was made and taken; the repeat offered and chosen.
    EXPECT_EQ(result.stateWord1.word(), 0b100100000);
    EXPECT_THAT(run.tasks.value().lists.values, ElementsAre(0, 1, 0));
    // The cancel during the repeat names no task of it.
    ASSERT_TRUE(run.cancel.has_value());
    EXPECT_EQ(run.cancel->tasksDone, 0);
    EXPECT_EQ(run.cancel->stateWord2.word(), 0b100100100);
    ASSERT_EQ(run.events.size(), 2U);
    EXPECT_EQ(run.events[0].code(), "5");
    EXPECT_EQ(run.events[0].text(), "Y");
    EXPECT_EQ(run.events[1].code(), "2");
    EXPECT_EQ(run.events[1].number(), 2);
}

TEST_F(Tapping, TheLevelFollowsTheAnswersAndTimeRunsOut) {
    // Level mode, the whole list, and 1.5 seconds for each picture.
    installation.settings().runModeFlags = {};
    test::Player& player = start("b11000001000000,2,1.5,0,TINY.LST,0,0,0,0");
    // Level 3: the only item of that level.
    ASSERT_TRUE(player.waitFor("Left")) << player.screenText();
    player.click(onLeftEdge);
    player.press(space);
    // Two right in a row from the start's "01": level 4. The time runs out at the tick after 1.5 seconds.
    ASSERT_TRUE(player.waitFor("Middle")) << player.screenText();
    player.wait(1.9);
    EXPECT_FALSE(player.shows(">>"));
    player.wait(0.2);
    ASSERT_TRUE(player.waitFor(">>", 0)) << player.screenText();
    player.press(space);
    // Two wrong: level 3 again, which has no item left; the first unused item near it is level 5's.
    ASSERT_TRUE(player.waitFor("Right")) << player.screenText();
    player.click({380, 170});
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));

    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.level, 3);
    EXPECT_EQ(result.listFlags.word(), 0b10111);
    EXPECT_EQ(result.stateWord2.word(), 0b100001000);
    EXPECT_THAT(lists().values, ElementsAre(1, 0, 1));
    EXPECT_NEAR(lists().times.at(1), 2, 1e-6);
    EXPECT_EQ(lists().levelText.value(), "433");
    // The level text ends the list line, without a comma.
    EXPECT_TRUE(installation.readBytes("ii/R.DAT").ends_with(",433\r\n")) << installation.readBytes("ii/R.DAT");
}

TEST_F(Tapping, AListShorterThanTheTaskCountIsReported) {
    test::Player& player = start("b0,2,0,0,TINY.LST,0,0,0,0", 6);
    // The space bar that passes the instruction closes the message.
    ASSERT_TRUE(player.waitForEnd(5));
    ASSERT_EQ(installation.errorLog().size(), 1U);
    EXPECT_THAT(installation.errorLog()[0], testing::HasSubstr("Tapper,form1:load"));
    EXPECT_THAT(installation.errorLog()[0], testing::HasSubstr("4 items for 6 tasks"));
    EXPECT_TRUE(installation.result().cancel.has_value());
}

}  // namespace
}  // namespace tap
