#include <gmock/gmock.h>

#include <cmath>

#include "exercises/6angle/rules.h"
#include "formats/text_file.h"
#include "testing/exercise_test.h"

namespace angle {
namespace {

using formats::Feedback;
using formats::RunMode;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double seed = 7.5;

/// Plays as a client would, knowing the angles from the rules and the same seed.
class Angles : public test::ExerciseTest {
protected:
    Angles() {
        installation.setSeed(seed);
        installation.settings().feedbackFlags = {Feedback::SuccessSound, Feedback::Praise, Feedback::ErrorText};
        installation.settings().runModeFlags.set(RunMode::ShowTaskNumber);
    }

    test::Player& start(const std::string& parameterLine, int tasks, int practice = 0) {
        std::string texts = "**\n-\n-\nHint\n";
        for (int index = 2; index <= 14; ++index) texts += "-\n";
        texts +=
            "In radians:\n\"/ rad, \\ off\"\nr1\nr2\nr3\nIn degrees:\n\"/ deg, \\ off\"\nd1\nd2\nd3\n"
            "\"17,56,41,4,0,56,8,36,0,0,0,0,0,25,1,0\"\n**\nThe instruction\n*\n";
        installation.writeText(installation.languageFile("ANGLE"), texts + parameterLine + "\n");
        parameters = {.options =
                          base::Flags<Option>(formats::fntonum(parameterLine.substr(0, parameterLine.find(','))))};
        deriveFromOptions(parameters);
        launch({.file = "ANGLE", .tasks = tasks, .option = practice, .exercise = 31});
        return *player_;
    }

    int nextSize() { return drawAngle(parameters, random).size; }

    Parameters parameters;
    base::Random random{std::llround(seed * 1000)};
};

TEST_F(Angles, DegreesWithHintsFromTheInstructionToTheResult) {
    installation.settings().runModeFlags.set(RunMode::HelpOnRequest);
    test::Player& player = start("b100000000010,0,2,0,0,0", 2);
    EXPECT_TRUE(player.shows("The instruction"));
    player.press(space);
    const int first = nextSize();
    ASSERT_TRUE(player.shows("1/2"));
    EXPECT_TRUE(player.shows("In degrees:"));
    player.press(platform::key::f1);
    EXPECT_TRUE(player.shows("d1"));
    player.press(platform::key::f1);
    EXPECT_TRUE(player.shows("d2"));
    player.press(platform::key::f1);
    EXPECT_FALSE(player.shows("d3")) << "two hints at most";
    player.type("x");
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav", "warn.wav")) << "the third hint, and the letter";
    player.wait(6);
    player.type(std::to_string(first + 3) + "\r");
    EXPECT_TRUE(player.shows(std::to_string(first) + " deg, 3 off")) << player.screenText();
    player.press(space);

    const int second = nextSize();
    ASSERT_TRUE(player.shows("2/2"));
    EXPECT_FALSE(player.shows("d1"));
    player.wait(2);
    player.type((second < 100 ? "0" : "") + std::to_string(second));
    player.click("OK");
    EXPECT_THAT(player.takeSounds(), ElementsAre("tusch.wav"));
    player.press(space);

    ASSERT_TRUE(player.ended());
    const formats::GeneralResultRecord general = this->general();
    EXPECT_DOUBLE_EQ(general.score, 1.5);
    EXPECT_DOUBLE_EQ(general.firstHalfScore, 3);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, 0);
    EXPECT_DOUBLE_EQ(general.meanTime, 4);
    EXPECT_DOUBLE_EQ(general.firstHalfTime, 6);
    EXPECT_DOUBLE_EQ(general.secondHalfTime, 2);
    EXPECT_EQ(general.helpCount, 2);
    EXPECT_EQ(general.rightCount, formats::notMeasured);
    EXPECT_EQ(general.taskNo, 3);
    EXPECT_EQ(general.listFlags.word(), 15);
    EXPECT_EQ(general.resultState.word(), 1575);
    EXPECT_EQ(general.stateWord1.word(), 128 + 1);
    EXPECT_EQ(general.stateWord2.word(), 1);
    EXPECT_EQ(general.feedbackWord, 1 + 4 + 8);
    EXPECT_EQ(general.definitionRecord, 28);
    EXPECT_EQ(resultLines().at(2), " 3, 0, 6, 2, " + std::to_string(first) + ", " + std::to_string(second) + ",20");
}

TEST_F(Angles, RadiansAndACountdownOfTheLastTwentySeconds) {
    installation.settings().runModeFlags.clear(RunMode::HelpOnRequest);
    test::Player& player = start("b100000000011,0,3,30,0,0", 1);
    player.press(space);
    const int size = nextSize();
    ASSERT_TRUE(player.shows("In radians:"));
    player.wait(9);
    EXPECT_FALSE(player.shows(" sec "));
    player.wait(1);
    EXPECT_TRUE(player.shows(" 20 sec ")) << player.screenText();
    player.wait(5);
    EXPECT_TRUE(player.shows(" 15 sec "));
    const double radians = size * std::numbers::pi / 180;
    char typed[16];
    std::snprintf(typed, sizeof typed, "%.3f", radians);
    player.type(std::string(typed).replace(1, 1, ","));
    player.wait(14);
    EXPECT_TRUE(player.shows(" 1 sec "));
    player.wait(1);
    EXPECT_FALSE(player.shows(" sec "));
    EXPECT_TRUE(player.shows("+ >>")) << "the answer was taken";
    player.press(space);
    ASSERT_TRUE(player.ended());
    EXPECT_DOUBLE_EQ(general().score, 0);
    EXPECT_DOUBLE_EQ(general().meanTime, 30);
    EXPECT_EQ(general().helpCount, formats::notMeasured);
    EXPECT_THAT(resultLines().at(2), " 0, 30, " + std::to_string(size) + ",-");
}

TEST_F(Angles, ARefusedRadianAnswerEndsTheLimitAndAPauseGoesOnByItself) {
    test::Player& player = start("b100000000011,0,3,30,2.5,0", 2);
    player.press(space);
    nextSize();
    ASSERT_TRUE(player.shows("1/2"));
    player.type("12\r");
    EXPECT_TRUE(player.shows("In radians:")) << "the task stays open";
    player.wait(40);
    EXPECT_FALSE(player.shows(" sec ")) << "without its time limit";
    player.press(platform::key::backspace);
    player.press(platform::key::backspace);
    player.type("1\r");
    const int second = nextSize();
    player.wait(2.9);
    EXPECT_TRUE(player.shows("1/2"));
    player.wait(0.2);
    ASSERT_TRUE(player.shows("2/2")) << "on after three ticks";
    player.type("0\r");
    player.press('A');  // any key ends the pause
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().items, ElementsAre(testing::_, second));
}

TEST_F(Angles, ThePracticeIsDiscardedAndACancelCountsNoneOfIt) {
    installation.settings().runModeFlags.set(RunMode::HelpOnRequest);
    test::Player& player = start("b10,0,3,0,0,0", 2, 1);
    EXPECT_TRUE(player.shows("Yes"));
    player.press('Y');
    ASSERT_TRUE(player.waitFor("P1/1", 10));
    player.press(platform::key::f1);
    player.type("5\r");
    player.press(space);
    EXPECT_TRUE(player.shows("The practice is over. Now the exercise begins."));
    EXPECT_EQ(player.find("The practice is over. Now the exercise begins.")->bounds.y, 164);
    player.press(space);
    ASSERT_TRUE(player.shows("1/2"));
    player.press('X', {.alt = true});
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",0,15,"A",2,145,17)", ""));
}

}  // namespace
}  // namespace angle
