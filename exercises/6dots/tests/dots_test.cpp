#include <gmock/gmock.h>

#include "base/number.h"
#include "exercises/6dots/rules.h"
#include "testing/exercise_test.h"

namespace dots {
namespace {

using formats::Feedback;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double seed = 4.25;

/// Plays as a client would: clicks the points where the rules lay them out from the same seed.
class Dots : public test::ExerciseTest {
protected:
    Dots() {
        installation.setSeed(seed);
        installation.settings().feedbackFlags = {Feedback::SuccessSound, Feedback::Praise, Feedback::FinalResult};
        installation.settings().runModeFlags.set(formats::RunMode::ShowTaskNumber);
    }

    test::Player& start(const std::string& parameterLine, int tasks, int practice = 0,
                        platform::Size screen = {640, 480}) {
        installation.writeText(installation.languageFile("POINT"),
                               "**\n-\nClick: /\n-\nright /\nwrong /\nmissing /\nPerfect.\n-\n/ points\n/ clicks\n"
                               "\"/ right, \\ wrong, | missing\"\n/ s\n"
                               "\"63,0,14,40,0,20,4,36,41,1,56,0,0,0,0,0\"\n**\nThe instruction\n*\n" +
                                   parameterLine + "\n");
        launch({.file = "POINT", .tasks = tasks, .option = practice, .exercise = 30}, {.screen = screen});
        scale = runtime::Scale(screen, screen);
        return *player_;
    }

    /// The layout of the next task, as the program makes it.
    std::vector<platform::Point> nextPoints(int count, int radius, base::Flags<Option> options) {
        Parameters parameters{.options = options, .radius = radius, .spreadFactor = 0.5};
        parameters.labels.resize(count);
        parameters.spacing = layoutSpacing(count, radius).value();
        return placePoints(parameters, random);
    }

    void clickPoint(platform::Point point) {
        player_->click(scale.map({static_cast<double>(point.x), static_cast<double>(point.y)}).rounded());
    }

    base::Random random{std::llround(seed * 1000)};
    runtime::Scale scale;
};

TEST_F(Dots, TwoTasksFromTheInstructionToTheResult) {
    test::Player& player = start("b10000,2,0,0,6,14,0.5,0,one,two,three,four,five,six", 2);
    EXPECT_TRUE(player.shows("The instruction"));
    player.press(space);
    std::vector<platform::Point> points = nextPoints(6, 14, {Option::StartAtOne});
    ASSERT_TRUE(player.shows("1/2"));
    EXPECT_TRUE(player.shows(" Click: one-two-three-four-five-six..."));
    EXPECT_TRUE(player.shows("four"));
    player.click({5, 470});  // beside every point
    clickPoint(points[2]);   // refused: the task starts at one
    EXPECT_THAT(player.takeSounds(), IsEmpty()) << "no warning sound without the setting";
    for (int point = 0; point < 6; ++point) clickPoint(points[point]);
    player.wait(9);
    player.click("OK");
    EXPECT_TRUE(player.shows(" one-two-three-four-five-six...")) << player.screenText();
    EXPECT_TRUE(player.shows("right 6 ")) << "the refused start is no right click";
    EXPECT_TRUE(player.shows("wrong 1 "));
    EXPECT_TRUE(player.shows("missing 0"));
    player.press(space);

    points = nextPoints(6, 14, {Option::StartAtOne});
    ASSERT_TRUE(player.shows("2/2"));
    for (int point = 0; point < 6; ++point) clickPoint(points[point]);
    player.wait(3);
    player.click("OK");
    EXPECT_TRUE(player.shows("Perfect."));
    EXPECT_THAT(player.takeSounds(), ElementsAre("tusch.wav"));
    player.press(space);

    ASSERT_TRUE(player.ended());
    const formats::GeneralResultRecord general = this->general();
    // 7 clicks with one wrong start, then 6 right ones; 2 seconds for each fault, 1 for a wrong start.
    EXPECT_NEAR(general.score, (0 * 2 + 12 + 1 * 1) / 12.0, 1e-12);
    EXPECT_NEAR(general.firstHalfScore, (9 + 1) / 6.0, 1e-12);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, 3 / 6.0);
    EXPECT_DOUBLE_EQ(general.meanTime, 1);
    EXPECT_DOUBLE_EQ(general.timePerRight, 1);
    EXPECT_EQ(general.rightCount, 12);
    EXPECT_EQ(general.wrongCount, 0);
    EXPECT_EQ(general.firstHalfWrongCount, 0);
    EXPECT_EQ(general.count1, 0);
    EXPECT_EQ(general.count2, 0);
    EXPECT_DOUBLE_EQ(general.firstHalfTime, 1.5);
    EXPECT_DOUBLE_EQ(general.secondHalfTime, .5);
    EXPECT_EQ(general.taskNo, 3);
    EXPECT_EQ(general.listFlags.word(), 3);
    EXPECT_EQ(general.variantLetter, "A");
    EXPECT_EQ(general.resultState.word(), 3591);
    EXPECT_EQ(general.stateWord1.word(), 256);
    EXPECT_EQ(general.feedbackWord, (1 + 4 + 512) | 284);
    EXPECT_EQ(general.modeWord, 16);
    EXPECT_EQ(general.definitionRecord, 15);
    EXPECT_THAT(resultLines().at(2), " 100, 100, 9, 3,");
    EXPECT_THAT(installation.readLines("ii/FB.DAT"),
                ElementsAre("12 points", "13 clicks", "12 right, 1 wrong, 0 missing", "1 s"));
}

TEST_F(Dots, WrongAndMissingLinksAndTheTimeLimit) {
    installation.settings().feedbackFlags = {Feedback::ErrorText};
    test::Player& player = start("b1000010,2,20,0,6,14,0.5,0,1,2,3,4,5,6", 1);
    player.press(space);
    const std::vector<platform::Point> points = nextPoints(6, 14, {Option::Nearest, Option::Direction});
    ASSERT_TRUE(player.shows("1/1"));
    for (int point : {0, 1, 3, 2}) clickPoint(points[point]);  // 3 is skipped, and 4 to 3 runs backwards
    player.wait(19.5);
    EXPECT_TRUE(player.shows("OK"));
    player.wait(0.5);
    EXPECT_FALSE(player.shows("OK")) << "the time is up";
    EXPECT_TRUE(player.shows("right 2 ")) << player.screenText();
    EXPECT_TRUE(player.shows("wrong 2 "));
    EXPECT_TRUE(player.shows("missing 3"));
    clickPoint(points[4]);
    player.press(space);
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(general().rightCount, 2);
    EXPECT_EQ(general().wrongCount, 5);
    EXPECT_NEAR(general().score, (5 * 2 + 20.0) / 6, 1e-12);
    EXPECT_EQ(general().firstHalfScore, formats::notMeasured) << "one task has no halves";
    EXPECT_EQ(general().count1, formats::notMeasuredCount);
    EXPECT_THAT(resultLines().at(2), " 33, 20,");
}

TEST_F(Dots, ThePracticeAndACancelAndTheNextTaskByItself) {
    test::Player& player = start("b10,2,0,2.5,6,14,0.5,0,1,2,3,4,5,6", 2, 1);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("P1/1", 10));
    nextPoints(6, 14, {Option::Nearest});
    player.click("OK");
    player.wait(2.9);
    EXPECT_FALSE(player.shows("The practice is over"));
    player.wait(0.2);
    ASSERT_TRUE(player.shows("The practice is over. Now the exercise begins."));
    player.press(space);
    const std::vector<platform::Point> points = nextPoints(6, 14, {Option::Nearest});
    ASSERT_TRUE(player.shows("1/2"));
    for (int point = 0; point < 6; ++point) clickPoint(points[point]);
    player.wait(4);
    player.click("OK");
    player.wait(3);
    ASSERT_TRUE(player.shows("2/2")) << "on by itself";
    player.takeSounds();
    player.press('X', {.alt = true});
    EXPECT_THAT(player.takeSounds(), ElementsAre("bang1.wav"));
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",1,3,"A",2,272,272)", " 100, 4,"));
    EXPECT_FALSE(installation.has("ii/FB.DAT"));
}

// On a 5:4 screen a circle is higher than wide in design units; a click in it is booked for that point.
TEST_F(Dots, AClickInsideACircleCountsForItsPointOnAFiveToFourScreenAndFewPointsShowTheirLabels) {
    test::Player& player = start("b10,2,0,0,4,14,0.5,0,a,b,c,d", 1, 0, {1280, 1024});
    player.press(space);
    const std::vector<platform::Point> points = nextPoints(4, 14, {Option::Nearest});
    ASSERT_TRUE(player.shows(" Click: a-b-c-d..."));
    for (const platform::Point point : points) {
        // 29 pixels to the right: inside the circle of radius 29.9, outside the box of half width 28.
        player.click(scale.map({static_cast<double>(point.x), static_cast<double>(point.y)}).rounded() +
                     platform::Point{29, 0});
    }
    player.click("OK");
    EXPECT_TRUE(player.shows("Perfect.")) << player.screenText();
    player.press(space);
    EXPECT_THAT(resultLines().at(2), testing::StartsWith(" 100,"));
}

TEST_F(Dots, FaultyAlternativesEndWithACancelRecord) {
    // Eight points and no rule for the next, or a negative spread: no layout could ever be made of them.
    for (const char* line : {"b10000,2,0,0,8,14,0.5,0,1,2,3,4,5,6,7,8", "b10,2,0,0,6,14,-1,0,1,2,3,4,5,6"}) {
        test::Player& player = start(line, 2);
        ASSERT_TRUE(player.messageBox()) << line;
        player.press(enter);
        EXPECT_TRUE(player.ended());
        EXPECT_THAT(resultLines(), ElementsAre(R"("c",0,0,"A",0,0,0)", "")) << line;
        EXPECT_THAT(installation.errorLog(), testing::SizeIs(1)) << line;
        installation.remove("ii/errwin.dat");
    }
    // Points too large to fit: the alternative is read by then, and only the box tells of it.
    test::Player& player = start("b10,2,0,0,6,200,0,0,1,2,3,4,5,6", 2);
    ASSERT_TRUE(player.messageBox());
    EXPECT_EQ(*player.messageBox(), "Velmora\n Efile Error: N of points and/or radius too high!");
    player.press(enter);
    EXPECT_TRUE(player.waitForEnd(10)) << "after the bang";
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",0,3,"A",2,256,256)", ""));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

}  // namespace
}  // namespace dots
