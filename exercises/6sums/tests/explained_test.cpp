#include "exercises/6sums/score.h"
#include "exercises/6sums/tests/sums_test.h"

namespace sums {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string fourProblems =
    "1\n4,320,150\nK20,F10,\n*\nfirst\n*\n1\n100,300\nK20,\nF11,\n*\nseen in \nthe picture\n*\n"
    "0\nsecond\n*\n2.5\ntold in words\n*\n"
    "0\nthird\n*\n3\n*\n"
    "0\nfourth\n*\n4\n*";

using Explained = SumsTest;

TEST_F(Explained, SecondTriesAndExplanationsReachTheResult) {
    writeLesson("b111000000000,0,4,10,1,0,0,5", fourProblems);
    test::Player& player = start(4);
    expectShown("second try rule");
    expectShown("explained 2");
    player.press(space);

    const platform::Colour background = player.pixel({100, 300});
    EXPECT_NE(player.pixel({320, 150}), background);
    answer("7", 2);
    expectShown("Wrong. Again.");
    answer("1", 4);
    player.press('Y');
    expectShown("seen in the picture");
    EXPECT_NE(player.pixel({100, 300}), background);
    player.wait(60);
    player.press(space);

    EXPECT_EQ(player.pixel({320, 150}), background);
    answer("2,5", 6);
    expectShown("Right!");
    player.click("Yes");
    expectShown("told in words");
    player.press(space);

    answer("", 1);
    answer("9", 1);
    expectShown("Right answer:  3");
    player.press('N');
    answer("5", 1);
    player.type("4");
    player.wait(1);
    player.click("OK");
    player.click("No");

    ASSERT_TRUE(player.ended());
    // 50 + 40 - 10 - 12 s / 10 and 50 + 20 - 10; four answers were wrong.
    EXPECT_THAT(resultLines(), ElementsAre(StartsWith("\"g\",139,79,60,4,5.33333"), "\"e\",4",
                                           " 2, 1, 0, 2, 6, 6, 2, 2, 1, 2, 3, 4,", StartsWith("s1Y    5003-09-2026")));
    EXPECT_THAT(resultLines()[0],
                HasSubstr(",3,4,0,-999,0,2,1,6,2,-99999,5,7,\"A\",3631,\"\",2,2050,1149,3584,1,-999,1,"));
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("2 late (1 early)"));
}

TEST_F(Explained, ThePracticeUsesEntriesButLeavesNothingInTheResult) {
    settings.runModeSelection = formats::VariantMode::Second;
    writeLesson("b111000000000,0,4,10,0,0,0,5", fourProblems);
    test::Player& player = start(2, 1);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("third"));
    player.type("0\n3\ny  ");
    for (const auto& [text, typed] : {std::pair{"fourth", "4"}, {"first", "1"}}) {
        expectShown(text);
        EXPECT_FALSE(player.shows("Practice"));
        answer(typed);
        player.press('N');
    }
    const formats::GeneralResultRecord general = installation.result().general.value();
    EXPECT_EQ(general.score, 140);
    EXPECT_EQ(general.wrongCount, 0);
    EXPECT_EQ(general[explanationsAsked], 0);
    EXPECT_EQ(general.resultState.word(), 1583);
}

TEST_F(Explained, TheLastVerdictStaysAboveTheExplanationInTheLessonsNotation) {
    writeLesson("b111000000000,b100000,1,10,1,0,0,5", "0\nthe problem\n*\n2.5\ntold in words\n*");
    test::Player& player = begin(1);
    answer("7");
    answer("8");
    player.press('Y');
    expectShown("told in words");
    expectShown("Right answer:  2,5");
    EXPECT_FALSE(player.shows("Again."));
    EXPECT_EQ(box().text(), "8");
}

TEST_F(Explained, LabelAndPauseTogetherMoveOnByOneTask) {
    writeLesson("b1000000000,b100,4,10,0,0,2,5", fourProblems);
    test::Player& player = begin(4);
    answer("1");
    player.wait(2.1);
    expectShown("second");
    answer("1");
    player.press(space);
    player.wait(5);
    expectShown("third");
}

TEST_F(Explained, AListShorterThanItsCountIsRefusedBeforeTheFirstTask) {
    writeLesson("b1000000000,0,5,10,0,0,0,5", fourProblems);
    EXPECT_TRUE(start(2).messageBox());
}

}  // namespace
}  // namespace sums
