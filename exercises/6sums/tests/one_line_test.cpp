#include "exercises/6sums/tests/sums_test.h"

namespace sums {
namespace {

using formats::Feedback;
using formats::RunMode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string sevenAndFive = "0,99\n7,7,5,5,7,7,5,5\n7,7,5,5";
// The code page has "¨" for the byte of the multiplication dot, and "¹" for that of the root sign.
const std::string fourTasks = "1,1+1,2\n1,2 x 3,6\n1,a ¨ 2²,2.5\n1,9-1,8";

using OneLine = SumsTest;

TEST_F(OneLine, GeneratedTasksAreScoredFromTheInstructionToTheResult) {
    writeLesson("b100,b1010,0,5,0,0,0,3", sevenAndFive);
    test::Player& player = start(4);
    expectShown("Every 5 seconds");
    player.press(space);
    expectShown("random ·");

    for (const auto& [seconds, typed] : {std::pair{3, "35"}, {4, ""}, {6, "035"}, {8, "35"}}) {
        expectShown("7 · 5 = ");
        EXPECT_THAT(player.takeSounds(), testing::Contains("prompt.wav"));
        answer(typed, seconds);
        expectShown(*typed ? "RIGHT!" : "Right answer:");
        if (seconds == 4) expectShown("Time: 4 sec Score: 119 points");
        if (seconds == 4) expectShown("35");
        player.press(space);
    }

    ASSERT_TRUE(player.ended());
    // The halves have 50 + 20 - 7 s / 5 and 50 + 40 - 14 s / 5, each rounded down by itself.
    EXPECT_THAT(resultLines(),
                ElementsAre("\"g\",157,69,88,5.25,7,3,1,1,-999,11,-30000,-30000,3.5,7,-99999,5,7,\"A\",1583,\"\",0,0,"
                            "1661,4,1,-999,-30000,-99999",
                            "\"e\",4", " 1, 0, 1, 1, 3, 4, 6, 8, 202, 202, 202, 202,"));
    EXPECT_THAT(installation.feedbackLines(), IsEmpty());
}

TEST_F(OneLine, TheBoxTakesOnlyAWellFormedNumber) {
    struct Case {
        std::string parameters, typed, kept;
    };
    for (const auto& [parameters, typed, kept] : std::initializer_list<Case>{
             {"b1,0,0,5,0,0,0,3", "1a.,/ 2-34", "123"},
             {"b1,0,0,5,2,0,0,9", "-1.2,3_4", "-1.23"},
             {"b101,0,0,5,1,0,0,9", "o,123", "o,12"},
             {"b1000001,0,0,5,0,0,0,9", "1 1/2x", "1 1/2"},
         }) {
        writeLesson(parameters, "0,99\n1,9,1,9,1,9,1,9\n2,9,2,9");
        test::Player& player = begin(1);
        player.type(typed);
        EXPECT_EQ(box().text(), kept);
        EXPECT_THAT(player.takeSounds(), testing::Contains("warn.wav"));
    }
}

TEST_F(OneLine, AWrongAnswerShowsWhatTheSettingsAskFor) {
    writeLesson("b1000100,0,0,5,0,0,0,7", "0,99\n2,2,3,3,0,0,0,0\n3,3,4,4");
    begin(1);
    expectShown("3/4 · 2/3=");
    answer("2/4");
    expectShown("6/12 = 3/6 =");
    expectShown(" 1/2");

    writeLesson("b100000,0,0,5,0,0,0,7", "0,99\n0,0,0,0,0,0,0,0\n12,12,4,4");
    begin(1);
    expectShown("12 OF 48 IN %=");
    answer("1");
    expectShown("12·100:48=25");

    settings.feedbackFlags = {Feedback::ErrorText, Feedback::WarningSound};
    test::Player& player = begin(1);
    answer("1");
    expectShown("Wrong!");
    EXPECT_FALSE(player.shows("=25") || player.shows("Score"));
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
}

TEST_F(OneLine, ThePauseLeadsOnOnceAndAHeldEnterAnswersNothing) {
    writeLesson("b100000000,0,4,5,1,0,1.6,3", fourTasks);
    test::Player& player = begin(4);
    player.type("2");
    player.keyDown(enter);
    player.press(space);
    player.wait(1.9);
    expectShown("Please wait");
    player.wait(0.2);
    player.keyDown(enter);
    expectShown("2 x 3=");
    EXPECT_TRUE(box().usable());
    player.press('X', {.alt = true});
    EXPECT_THAT(resultLines(), ElementsAre("\"c\",1,7,\"A\",256,0,0", " 1, 0, 1,"));
}

TEST_F(OneLine, TheWaitPromptStandsCentredBelowTheFeedbackOnAnyScreen) {
    writeLesson("b100000000,0,4,5,1,0,1.6,3", fourTasks);
    for (const platform::Size playArea : {platform::Size{640, 480}, {1024, 768}, {1920, 1080}}) {
        settings.screenWidth = playArea.width;
        settings.screenHeight = playArea.height;
        test::Player& player = begin(4, {1920, 1080});
        answer("3");
        const auto prompt = player.find("Please wait");
        ASSERT_TRUE(prompt) << player.screenText();
        SCOPED_TRACE(player.screenText());
        // The play area lies in the middle of the screen, so its centre is the screen's.
        EXPECT_NEAR(prompt->bounds.x + prompt->bounds.width / 2.0, 960, 2);
        // 440 of 480 design lines.
        EXPECT_NEAR(prompt->bounds.y, (1080 - playArea.height) / 2 + playArea.height * 440 / 480, 2);
        for (const test::ScreenText& other : player.texts()) {
            if (other.text == prompt->text) continue;
            EXPECT_FALSE(other.bounds.intersects(prompt->bounds)) << other.text;
        }
    }
}

TEST_F(OneLine, AVariantTakesItsPartOfTheListAndALongerPracticeGoesRound) {
    settings.runModeSelection = formats::VariantMode::PersonChooses;
    writeLesson("b100000000,0,4,5,1,0,0,3", fourTasks);
    test::Player& player = start(2, 3);
    player.type("by");
    ASSERT_TRUE(player.waitFor("A · 2²="));
    for (const char* line : {"A · 2²=", "9-1=", "A · 2²="}) {
        expectShown(line);
        answer("0");
        player.press(space);
    }
    expectShown("The practice is over");
    player.press(space);
    for (const char* typed : {"2,5", "8"}) {
        answer(typed);
        player.press(space);
    }
    EXPECT_THAT(resultLines(), ElementsAre(HasSubstr("\"g\",140,70,70,1,1,2,0,0,"), "\"e\",2", " 1, 1, 1, 1, 3, 4,"));
    EXPECT_THAT(resultLines()[0], HasSubstr(",3,7,\"B\",1583,\"\",16,16,1149,256,"));
}

TEST_F(OneLine, AnAdaptiveListFollowsTheLevel) {
    settings.runModeFlags.set(RunMode::Adaptive);
    writeLesson("b10000100000000,0,0,5,0,0,0,3", "2,two,2\n3,three,3\n4,four,4\n4,vier,4\n12,never,0");
    test::Player& player = begin(4);
    for (const char* typed : {"3", "4", "0", "0"}) {
        EXPECT_FALSE(player.shows("NEVER"));
        answer(typed);
        player.press(space);
    }
    const test::RunResult result = installation.result();
    EXPECT_THAT(result.tasks->lists.values, ElementsAre(1, 1, 0, 0));
    EXPECT_EQ(result.tasks->lists.levelText, "4443");
    EXPECT_EQ(result.general->level, 3);
    EXPECT_EQ(result.general->listFlags.word(), 23);

    writeLesson("b10000100000000,0,0,5,0,0,0,3", "1,only,1");
    begin(2).type("1\n ");
    expectShown("ONLY=");
}

// Without a half-time task the one task is all of the second half: 50 - Int(11 / 5) = 48 in 11 seconds.
TEST_F(OneLine, ASingleTaskIsAllOfTheSecondHalf) {
    writeLesson("b1,0,0,5,0,0,0,0", sevenAndFive);
    test::Player& player = begin(1);
    answer("99999999999999999999", 11);
    player.press(space);
    EXPECT_THAT(resultLines().at(0), HasSubstr("\"g\",98,-999,48,11,-999,0,1,-999,-999,1,-30000,-30000,-99999,11,"));
}

TEST_F(OneLine, TheRootSignCoversItsRadicandOnAnyScreen) {
    writeLesson("b100000000,0,1,5,0,0,0,3", "1,100+¹49,107");
    settings.screenWidth = 1400;
    test::Player& player = begin(1, {1920, 1080});
    const platform::Rect line = player.find("100+  49=").value().bounds;
    const platform::Font font{.pointSize = 81};
    const platform::Canvas screen = player.screen();
    const auto barOver = [&](const std::string& before) {
        const int x = line.x + platform::textWidth(font, before);
        return screen.pixel({x, line.y - 8}) != screen.pixel({x, line.y - 30});
    };
    EXPECT_FALSE(barOver("100"));
    EXPECT_TRUE(barOver("100+  4"));
    EXPECT_TRUE(barOver("100+  4."));
    EXPECT_FALSE(barOver("100+  49="));
}

TEST_F(OneLine, DataThatGivesNoTaskEndsInAReport) {
    const std::string zeros = "0,0\n0,0,0,0,0,0,0,0\n0,0,0,0";
    const std::string cases[][3] = {
        {"b1,0,0,0,0,0,0,3", sevenAndFive, "Form1: Form_Load"},
        {"b100000000,0,1,5,0,0,0,3", "1,1+1,2", "Form1: Form_Load"},
        {"b1010000,0,0,5,0,0,0,3", sevenAndFive, "Form1: Form_Load"},
        {"b1,0,0,5,0,0,0,3", zeros, "Form2: newTask"},
        {"b1000001,0,0,5,0,0,0,3", "0,9\n1,1,2,2,0,0,0,0\n2,2,4,4", "Form2: newTask"},
        {"b10000,0,0,5,0,0,0,3", "0,9\n0,0,0,0,0,0,0,0\n1,9,200,300", "Form2: newTask"},
    };
    for (const auto& [parameters, rest, place] : cases) {
        SCOPED_TRACE(parameters);
        writeLesson(parameters, rest);
        test::Player& player = start(2);
        if (!player.messageBox()) player.press(space);
        ASSERT_TRUE(player.messageBox());
        player.press(enter);
        EXPECT_THAT(installation.errorLog().back(), HasSubstr(",Sums," + place));
        EXPECT_TRUE(installation.result().cancel);
    }
}

}  // namespace
}  // namespace sums
