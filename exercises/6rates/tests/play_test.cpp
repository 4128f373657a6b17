#include <gmock/gmock.h>

#include "base/number.h"
#include "base/text.h"
#include "testing/exercise_test.h"

namespace rates {
namespace {

namespace key = platform::key;
using formats::Feedback;
using formats::RunMode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The first currency is the base; the second is worth twice as many units, the third half as many.
constexpr std::string_view smallList = "3 /##.##\\\nbase,1\ndouble,2\nhalf,.5\n*\nhelp one\nhelp two\nhelp three\n";

class Rates : public test::ExerciseTest {
protected:
    Rates() {
        installation.settings().runModeFlags = {};
        installation.settings().feedbackFlags = {Feedback::Praise, Feedback::ErrorText, Feedback::AnswerTime};
        installation.writeText(installation.languageFile("SMALL.TXT"), smallList);
    }

    /// Starts an alternative with these twelve values, at its instruction.
    test::Player& start(const std::string& parameters, int tasks, int practice = 0) {
        installation.writeText(installation.languageFile("SMALL"),
                               "**\n\"-\",\"OK\",\"Help\",\"Info\",\"Right: /\",\"Off by / %\",\" / left\",\"In /?\"\n"
                               "\"16,8,2,4,0,0,19,0,0,0,27,1,2,56,0,0\"\n**\nThe instruction\n*\n" +
                                   parameters + "\n***\n");
        return launch({.file = "SMALL", .tasks = tasks, .option = practice, .exercise = 40});
    }

    /// The amount that the task shows, as the client reads it.
    double shownAmount() const {
        for (const test::ScreenText& text : player_->texts()) {
            if (text.text.ends_with(" base") || text.text.ends_with(" double") || text.text.ends_with(" half"))
                return base::val(text.text);
        }
        ADD_FAILURE() << "no amount shown: " << player_->screenText();
        return 0;
    }
};

// Source 1, target 2, a base amount of 10: the answer is 20 double.
constexpr std::string_view fixedPair = "129,0,10,10,2,10,0,0,SMALL.TXT,7,2,0";

TEST_F(Rates, IsScoredFromTheInstructionToTheResult) {
    installation.settings().runModeFlags = {RunMode::HelpOnRequest};
    test::Player& player = start(std::string(fixedPair), 4);
    EXPECT_TRUE(player.shows("The instruction"));
    player.press(key::space);

    EXPECT_TRUE(player.shows("10.00 base"));
    EXPECT_TRUE(player.shows("In double?"));
    player.wait(2);
    player.type("20\n");
    EXPECT_TRUE(player.shows("Right!"));
    EXPECT_TRUE(player.shows("Time: 2 sec"));
    player.press(key::space);

    // Both help steps: the table, then the three lines; then the button goes.
    player.press(key::f1);
    EXPECT_TRUE(player.shows("double"));
    EXPECT_TRUE(player.shows("2.00"));
    player.type(";");
    EXPECT_TRUE(player.shows("help two"));
    EXPECT_FALSE(player.shows("Help"));
    player.wait(4);
    player.type("21\n");
    EXPECT_TRUE(player.shows("Right: 20 double"));
    EXPECT_TRUE(player.shows("Off by 5 %"));
    player.press(key::space);

    // A click on the amount puts it on the display.
    player.wait(10);
    player.click("10.00 base");
    player.type("*2=");
    EXPECT_TRUE(player.shows("20."));
    player.press(key::enter);
    player.press(key::space);

    player.wait(1);
    player.type("19.99\n");
    EXPECT_TRUE(player.shows("Off by -.05 %"));
    player.press(key::space);
    ASSERT_TRUE(player.ended());

    // 17 s / 10, deviations of 5.05 per cent and 2 helps, over 4 tasks; the first half has 6 s, 5 per cent and both
    // helps over 2 tasks, the second 11 s and .05 per cent.
    const formats::GeneralResultRecord record = general();
    EXPECT_DOUBLE_EQ(record.score, (1.7 + 5.05 + 2) / 4);
    EXPECT_DOUBLE_EQ(record.firstHalfScore, (.6 + 5 + 2) / 2);
    EXPECT_DOUBLE_EQ(record.secondHalfScore, (1.1 + .05) / 2);
    EXPECT_EQ(record.meanTime, 17 / 4.0);
    EXPECT_DOUBLE_EQ(record.timePerRight, 17 / 2.0);
    EXPECT_EQ(record.rightCount, 2) << "19.99 is a cent short";
    EXPECT_EQ(record.wrongCount, 2);
    EXPECT_EQ(record.firstHalfWrongCount, 1);
    EXPECT_EQ(record.helpCount, 2);
    EXPECT_EQ(record.count1, 0) << "the option word";
    EXPECT_EQ(record.count2, -99999);
    EXPECT_EQ(record.count3, 2) << "helps of the first half";
    EXPECT_EQ(record.count4, 0) << "helps of the second half";
    EXPECT_EQ(record.firstHalfTime, 10 / 10000.0) << "the range, in ten thousands";
    EXPECT_EQ(record.secondHalfTime, 10 / 10000.0);
    EXPECT_EQ(record.real3, 3) << "mean seconds of the first half";
    EXPECT_EQ(record.real4, 5.5);
    EXPECT_EQ(record.taskNo, 5);
    EXPECT_EQ(record.modeWord, 129);
    EXPECT_EQ(record.definitionRecord, 31);
    EXPECT_EQ(record.level, -999);
    EXPECT_EQ(record.resultState.word(), 1711);
    EXPECT_EQ(record.feedbackWord, 4 + 8 + 32) << "praise, error text and time, as the settings ask";
    EXPECT_TRUE(record.stateWord1.has(formats::RunState::Help));
    EXPECT_TRUE(record.stateWord2.has(formats::RunState::Help));
    EXPECT_THAT(lists().values, ElementsAre(0, 5, 0, 0));
    EXPECT_THAT(lists().times, ElementsAre(2, 4, 10, 1));
    EXPECT_EQ(lists().helpText, "0200");
    EXPECT_EQ(resultLines().back(), " 0, 5, 0, 0, 2, 4, 10, 1,0200") << "no comma after the help text";
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Rates, WithoutDecimalsAnExactAnswerIsRight) {
    // 10 base is 5 half, so 5 half are 10 base: with no places in the amount, 3 half are 6 base.
    test::Player& player = start("67,0,3,3,2,30,0,0,SMALL.TXT,7,0,0", 2);
    player.press(key::space);
    EXPECT_TRUE(player.shows("2 half")) << "3 base rounded to whole halves: " << player.screenText();
    player.type("4\n");
    EXPECT_TRUE(player.shows("Right!"));
    player.press(key::space);
    player.type("4.001\n");
    EXPECT_TRUE(player.shows("Right!")) << "the answer counts to the cent";
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(general().rightCount, 2);
}

TEST_F(Rates, TheTimeLimitTakesTheCalculatorsValueAndTheNextTaskComesByItself) {
    test::Player& player = start("129,0,10,10,0,30,6,2,SMALL.TXT,7,2,0", 2);
    player.press(key::space);
    player.type("20");
    player.wait(2);
    EXPECT_FALSE(player.shows("left")) << "hidden in the first half of the time";
    player.wait(2);
    EXPECT_TRUE(player.shows("2 left")) << player.screenText();
    player.wait(2);
    EXPECT_TRUE(player.shows("Right!"));
    player.wait(2);
    EXPECT_FALSE(player.shows("Right!")) << "the next task";
    player.type("2");
    player.wait(6);
    EXPECT_TRUE(player.shows("Right: 20 double"));
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_THAT(lists().times, ElementsAre(6, 6));
    EXPECT_THAT(lists().values, ElementsAre(0, -90));
    EXPECT_EQ(lists().helpText, "--");
}

TEST_F(Rates, APracticeEndsWithItsTimersSoThatOnlyTheContinueLeadsToTheTasks) {
    installation.settings().runModeFlags = {RunMode::OfferPractice};
    test::Player& player = start("129,0,10,10,0,30,0,2,SMALL.TXT,7,2,0", 1, 2);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("In double?", 10));
    EXPECT_TRUE(player.shows("P1/2") || !player.shows("1/2"));
    player.type("20\n");
    player.press(key::space);
    player.type("20\n");
    // The feedback's time would start a task on the hidden form, had it not stopped with the practice.
    player.press(key::space);
    ASSERT_TRUE(player.shows("The practice is over"));
    player.wait(10);
    EXPECT_TRUE(player.shows("The practice is over"));
    EXPECT_FALSE(player.ended());
    player.press(key::space);
    player.type("19\n");
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_THAT(lists().values, ElementsAre(-5)) << "only the counted task";
    EXPECT_TRUE(general().stateWord1.has(formats::RunState::Practice));
    EXPECT_TRUE(general().stateWord2.has(formats::RunState::Practice));
}

TEST_F(Rates, ANoToThePracticeLeavesTheOfferForHalfASecond) {
    installation.settings().runModeFlags = {RunMode::OfferPractice};
    test::Player& player = start(std::string(fixedPair), 1, 2);
    player.press('N');
    EXPECT_TRUE(player.shows("The instruction"));
    EXPECT_FALSE(player.shows("In double?"));
    player.wait(.6);
    EXPECT_TRUE(player.shows("In double?"));
}

TEST_F(Rates, ACancelInThePracticeNamesNoTask) {
    installation.settings().runModeFlags = {RunMode::OfferPractice};
    test::Player& player = start(std::string(fixedPair), 3, 2);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("In double?", 10));
    player.type("20\n");
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd(2));
    EXPECT_EQ(installation.result().cancel.value().tasksDone, 0);
}

TEST_F(Rates, AnAdaptiveRunDrawsFromTheRangeOfItsLevel) {
    installation.settings().runModeFlags = {RunMode::Adaptive};
    // From 9 to 90: the walk starts at 9 to 90 and moves by 3 and 30.
    test::Player& player = start("129,0,9,90,0,30,0,0,SMALL.TXT,7,0,0", 4);
    player.press(key::space);
    std::vector<double> amounts;
    for (int task = 0; task < 4; ++task) {
        amounts.push_back(shownAmount());
        player.type(base::numberText(2 * amounts.back()) + "\n");
        player.press(key::space);
    }
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(lists().levelText, "4455");
    EXPECT_EQ(general().level, 5);
    EXPECT_GE(amounts[1], 12);
    EXPECT_LE(amounts[1], 90) << "never above the alternative's end";
    EXPECT_GE(amounts[3], 15);
    EXPECT_EQ(resultLines().back(), " 0, 0, 0, 0, 0, 0, 0, 0,----,4455");
}

TEST_F(Rates, TheRatesOfTheHelpAndTheCalculatorsHelpAreAtHand) {
    installation.settings().runModeFlags = {RunMode::HelpOnRequest};
    // The table is there from the start and free; one step more shows the lines.
    test::Player& player = start("129,b10000000000,10,10,2,30,0,0,SMALL.TXT,7,2,0", 1);
    player.press(key::space);
    ASSERT_TRUE(player.shows("double"));
    player.click("double");
    player.click("double");
    EXPECT_TRUE(player.shows("2."));
    player.type("<");
    EXPECT_TRUE(player.shows("Click the keys or type."));
    EXPECT_FALSE(player.shows("Info"));
    // Six lines at a time, down to the twenty-first.
    EXPECT_FALSE(player.shows("clears the calculation"));
    for (int line = 0; line < 20; ++line) player.press(key::down);
    EXPECT_TRUE(player.shows("clears the memory"));
    EXPECT_FALSE(player.shows("come before"));
    EXPECT_FALSE(player.shows("Click the keys or type."));
    player.type("*10=\n");
    EXPECT_TRUE(player.shows("Right!"));
    EXPECT_FALSE(player.shows("Click the keys or type.")) << "the answer closes the box";
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(lists().helpText, "1");
    EXPECT_EQ(general().helpCount, 0) << "the table at the start costs nothing";
}

TEST_F(Rates, OnlyTheKeptCalculatorTakesKeysAfterTheAnswer) {
    installation.settings().runModeFlags = {RunMode::HelpOnRequest};
    for (const bool kept : {false, true}) {
        test::Player& player =
            start(kept ? "129,b1000000000000,10,10,2,30,0,0,SMALL.TXT,7,2,0" : std::string(fixedPair), 1);
        player.press(key::space);
        player.type("20\n");
        player.type(";57");
        EXPECT_FALSE(player.shows("2.00")) << "the help belongs to the task, not to its feedback";
        EXPECT_EQ(player.shows("57."), kept) << kept;
        EXPECT_EQ(player.shows("20."), !kept) << kept;
        player.press(key::space);
        ASSERT_TRUE(player.ended());
        EXPECT_EQ(general().rightCount, 1) << "the answer was taken at OK";
        EXPECT_EQ(general().helpCount, 0);
    }
}

TEST_F(Rates, ATableAtTheStartNeedsASecondHelpStep) {
    installation.settings().runModeFlags = {RunMode::HelpOnRequest};
    // One step, and that one the free table: no help at all.
    test::Player& player = start("129,b10000000000,10,10,1,30,0,0,SMALL.TXT,7,2,0", 1);
    player.press(key::space);
    EXPECT_FALSE(player.shows("2.00"));
    EXPECT_FALSE(player.shows("Help"));
    player.type(";20\n");
    EXPECT_FALSE(player.shows("2.00"));
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(lists().helpText, "-");
    EXPECT_EQ(general().helpCount, -999);
}

TEST_F(Rates, BesideATableOfAllCurrenciesTheFeedbackStandsOnTheRight) {
    installation.settings().runModeFlags = {RunMode::HelpOnRequest};
    test::Player& player = start("129,b100000000000,10,10,2,30,0,0,SMALL.TXT,7,2,0", 1);
    player.press(key::space);
    player.press(key::f1);
    EXPECT_TRUE(player.shows("half")) << "every currency";
    player.type("21\n");
    const auto lead = player.find("Right:");
    const auto amount = player.find("20 double");
    ASSERT_TRUE(lead && amount) << player.screenText();
    EXPECT_LT(lead->bounds.bottom(), amount->bounds.y) << "on two rows";
    EXPECT_GT(amount->bounds.right(), 600);
}

TEST_F(Rates, AnErrorDuringATaskIsReportedAndTheRunGoesOn) {
    test::Player& player = start(std::string(fixedPair), 1);
    player.press(key::space);
    std::filesystem::remove(installation.path(installation.languageFile("calculat.inf")));
    player.type("<");
    ASSERT_TRUE(player.messageBox()) << "the help box cannot be read";
    player.press(key::enter);
    EXPECT_FALSE(player.messageBox());
    player.type("20\n");
    EXPECT_TRUE(player.shows("Right!"));
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(general().rightCount, 1);
    ASSERT_EQ(installation.errorLog().size(), 1u);
    EXPECT_THAT(installation.errorLog().front(), HasSubstr("Form2: setinfobox"));
}

// The alternative's own values are refused before the start form, its currency list as the task form loads.
TEST_F(Rates, AlternativesThatNoTaskCanBeMadeFromAreRefusedBeforeTheFirstTask) {
    struct Case {
        std::string parameters;
        std::string list;
        std::string message;
    };
    const std::string good = std::string(smallList);
    for (const Case& c : std::vector<Case>{
             {"65,0,10,10,0,30,0,0,SMALL.TXT,7,2,0", good, "no pair"},
             {"129,0,10,10,0,30,0,0,SMALL.TXT,7,2,0", "2 /##\\\nbase,1\ndouble,0\n*\n", "not above 0"},
             {"129,0,10,10,0,30,0,0,SMALL.TXT,7,2,0", "1 /##\\\nbase,1\n*\n", "of a list of 1"},
             {"129,0,10,10,0,30,0,0,SMALL.TXT,20,2,0", good, "question text"},
             {"129,0,10,10,0,30,0,0,SMALL.TXT,7,2,1", good, "colour list"},
             {"129,0,10,10,0,0,0,0,SMALL.TXT,7,2,0", good, "divisor"},
         }) {
        installation.writeText(installation.languageFile("SMALL.TXT"), c.list);
        std::filesystem::remove(installation.path("ii/errwin.dat"));
        test::Player& player = start(c.parameters, 2);
        ASSERT_TRUE(player.waitUntil([&] { return player.messageBox() || player.shows("The instruction"); }, 5));
        if (!player.messageBox()) player.press(key::space);
        ASSERT_TRUE(player.waitUntil([&] { return player.messageBox().has_value(); }, 5)) << c.parameters;
        player.press(key::enter);
        ASSERT_TRUE(player.waitForEnd(2)) << c.parameters;
        EXPECT_TRUE(installation.result().cancel.has_value()) << c.parameters;
        ASSERT_EQ(installation.errorLog().size(), 1u) << c.parameters;
        EXPECT_THAT(installation.errorLog().front(), HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace rates
