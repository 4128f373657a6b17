#include <gmock/gmock.h>

#include "exercises/6reason/parameters.h"
#include "testing/exercise_test.h"

namespace reason {
namespace {

namespace key = platform::key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char palette[] = "\"16,8,2,4,46,25,0,0,0,0,0,0,0,0,0,0\"\n";

/// Plays the three exercises from files of the test's own, whose solutions it knows.
class Reason : public test::ExerciseTest {
protected:
    Reason() { installation.settings().runModeFlags.set(formats::RunMode::OfferPractice); }

    test::Player& start(Exercise exercise, const std::string& file, int tasks, int option = 0) {
        installation.writeText(installation.languageFile("OWNEX"), file);
        return launch({.file = "OWNEX", .tasks = tasks, .option = option, .exercise = static_cast<int>(exercise)});
    }

    /// Moves the frame of a list down from the first row, and takes the row.
    void choose(int row) {
        for (int step = 0; step < row; ++step) player_->press(key::down);
        player_->press(enter);
    }
};

/// The example, then three tasks whose solutions are the first, second and third choice.
const std::string concepts = std::string("Concepts\n**\n-\n\"Which one?\"\n") + palette +
                             "**\nPick the odd one.\n*\nb0,3,0,0,0,3,,0,3\n"
                             "c\nex1,ex2,ex3\nThe example.\n"
                             "a\nodd1,x,y\nFirst.\n"
                             "b\nx,odd2,y\nSecond.\n"
                             "c\nx,y,odd3\nThird.\n***\n";

TEST_F(Reason, ConceptsAreScoredInTwoHalvesOfPointsAfterTheExample) {
    installation.settings().runModeFlags.set(formats::RunMode::HelpAfterAnswer);
    test::Player& player = start(Exercise::Concepts, concepts, 3, 1);
    ASSERT_TRUE(player.shows("Pick the odd one.")) << player.screenText();
    player.press('Y');
    ASSERT_TRUE(player.waitFor("ex1")) << player.screenText();
    choose(2);
    player.press(space);
    ASSERT_TRUE(player.waitFor("The practice is over")) << player.screenText();
    player.press(space);

    ASSERT_TRUE(player.waitFor("odd1"));
    player.wait(4);
    choose(0);
    player.press(space);
    ASSERT_TRUE(player.waitFor("odd2"));
    player.wait(6);
    choose(0);  // wrong
    EXPECT_TRUE(player.shows("Second.")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitFor("odd3"));
    player.wait(10);
    choose(2);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());

    // The first half is task 1 (3 / 2 rounded down): 50 + 20 - 4 \ 3; the second 50 + 20 - 16 \ 3.
    const formats::GeneralResultRecord result = general();
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 69);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 65);
    EXPECT_DOUBLE_EQ(result.score, 134);
    EXPECT_EQ(result.rightCount, 2);
    EXPECT_EQ(result.wrongCount, 1);
    EXPECT_EQ(result.firstHalfWrongCount, 0);
    EXPECT_NEAR(result.meanTime, 20.0 / 3, 1e-4);
    EXPECT_DOUBLE_EQ(result.timePerRight, 20.0 / 2);  // all the time over the right answers
    EXPECT_DOUBLE_EQ(result.firstHalfTime, 4);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, 16 / 2.0);  // over the two tasks that the second half holds
    EXPECT_NEAR(result.real4, 1.0 / 3, 1e-6);
    EXPECT_EQ(result.taskNo, 4);
    EXPECT_THAT(lists().values, ElementsAre(1, 0, 1));
    EXPECT_THAT(lists().times, ElementsAre(4, 6, 10));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Reason, OneConceptTaskIsTheRunningScoreAndHasNoFirstHalf) {
    test::Player& player = start(Exercise::Concepts, concepts, 1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("odd1"));
    player.wait(7);
    choose(0);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    const formats::GeneralResultRecord result = general();
    EXPECT_DOUBLE_EQ(result.score, 100 + 20 - 2);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, formats::notMeasured);
}

TEST_F(Reason, ATimeLimitTakesTheFramedChoiceASecondEarly) {
    std::string timed = concepts;
    timed.replace(timed.find("b0,3,0,0,0,3,,0,3"), 17, "b0,3,0,10,2,3,,0,3");
    test::Player& player = start(Exercise::Concepts, timed, 2);
    player.press(space);
    ASSERT_TRUE(player.waitFor("odd1"));
    player.wait(2);
    EXPECT_FALSE(player.shows("seconds")) << player.screenText();
    ASSERT_TRUE(player.waitFor("odd2", 12)) << player.screenText();  // timed out on the first row, then paused
    player.press(key::down);
    ASSERT_TRUE(player.waitForEnd(15));
    EXPECT_THAT(lists().values, ElementsAre(1, 1));
    EXPECT_THAT(lists().times, ElementsAre(9, 9));
}

const std::string logic = std::string("Logic\n**\n-\nyes\nno\nmaybe\nclash\nsame\nGiven:\nFollows?\nWho?\n") + palette +
                          "**\nDecide.\n*\nb0,3,7,0,0,5,,3,0,0\n"
                          "p1,p2,p3,a\nt1,t2,t3,c\nu1,u2,u3,e\n***\n"
                          "Type it.\n*\nb1,2,8,0,0,5,,3,0,0\n"
                          "q1,q2,A\nr1,r2,B\ns1,s2,7\n***\n";

TEST_F(Reason, LogicTasksStartBehindThePracticeRowsEvenWithoutPractice) {
    test::Player& player = start(Exercise::Logic, logic, 2, 1);
    player.press('N');
    ASSERT_TRUE(player.waitFor("t1")) << player.screenText();
    EXPECT_TRUE(player.shows("Given:"));
    choose(2);
    player.press(space);
    ASSERT_TRUE(player.waitFor("u1"));
    choose(3);
    EXPECT_TRUE(player.shows("same")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_THAT(lists().values, ElementsAre(1, 0));
    EXPECT_DOUBLE_EQ(general().real4, 0.2);
}

TEST_F(Reason, TypedLogicAnswersAreUpperCasedAndOtherKeysWarn) {
    test::Player& player = [&]() -> test::Player& {
        installation.writeText(installation.languageFile("OWNEX"), logic);
        return launch({.file = "OWNEX", .tasks = 2, .option = 1, .exercise = 24, .alternative = 2});
    }();
    player.press('Y');
    ASSERT_TRUE(player.waitFor("q1")) << player.screenText();
    player.takeSounds();
    player.press(16);  // Shift
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
    player.type("a");
    EXPECT_TRUE(player.shows("A"));
    player.press(space);
    ASSERT_TRUE(player.waitFor("The practice is over"));
    player.press(space);
    ASSERT_TRUE(player.waitFor("r1"));
    player.type("b");
    player.press(space);
    ASSERT_TRUE(player.waitFor("s1"));
    player.type("8");
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_THAT(lists().values, ElementsAre(1, 0));
    EXPECT_DOUBLE_EQ(general().real4, formats::notMeasuredReal);
}

/// Six sayings, each with its own meaning, the first three of category 1 and the others of category 2.
std::string sayingFile(int count) {
    std::string text = std::to_string(count) + "\n";
    for (int row = 1; row <= count + 16; ++row) {
        const std::string n = std::to_string(row);
        text += (row <= 3 ? "1\n" : "2\n") + ("meaning" + n + "\n") + ("first" + n + "\n") + ("second" + n + "\n");
    }
    return text + "-1\n\n\n\n";
}

std::string sayings(const std::string& header, const std::string& categories = "") {
    return std::string("Sayings\n**\n-\nstandin1\nstandin2\nstandin3\nWhat does it mean?\nTopics\n") + palette +
           "**\nRead them.\n*\n" + header + "\n" + categories + "***\n";
}

/// Answers each saying task by its meaning, or by another one.
void answerSayings(test::Player& player, int tasks, const std::function<bool(int)>& rightAt) {
    for (int task = 1; task <= tasks; ++task) {
        ASSERT_TRUE(player.waitFor("What does it mean?")) << player.screenText();
        std::string own;
        for (const test::ScreenText& text : player.texts()) {
            if (text.text.starts_with("first")) own = "meaning" + text.text.substr(5);
        }
        ASSERT_FALSE(own.empty()) << player.screenText();
        std::string other;
        for (const test::ScreenText& text : player.texts()) {
            if (text.text.starts_with("meaning") && text.text != own) other = text.text;
        }
        const auto target = player.find(rightAt(task) ? own : other);
        ASSERT_TRUE(target) << player.screenText();
        player.doubleClick({target->bounds.x + 2, target->bounds.y + target->bounds.height / 2});
        player.press(key::space);
    }
}

TEST_F(Reason, AKeyInTheTimedDemonstrationRestartsTheTimerAndNoTickSkipsATask) {
    installation.writeText(installation.languageFile("SAYS.LST"), sayingFile(6));
    test::Player& player = start(Exercise::Sayings, sayings("b100,5,SAYS.LST,0"), 3);
    player.press(space);
    ASSERT_TRUE(player.waitFor("meaning1")) << player.screenText();
    player.wait(4);
    player.type("x");
    ASSERT_TRUE(player.shows("meaning2"));
    player.wait(4);  // the first saying's tick would have come by now
    EXPECT_TRUE(player.shows("meaning2")) << player.screenText();
    player.type("x");
    player.type("x");
    ASSERT_TRUE(player.waitFor("What does it mean?"));
    player.wait(20);
    EXPECT_TRUE(player.shows("1/3")) << player.screenText();
    answerSayings(player, 3, [](int) { return false; });
    ASSERT_TRUE(player.waitForEnd());
    // Three wrong answers: 2 tasks in the first half, 1 in the second, none right in either.
    const formats::GeneralResultRecord result = general();
    EXPECT_DOUBLE_EQ(result.score, 0);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 0);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 0);
    EXPECT_EQ(result.wrongCount, 3);
    EXPECT_EQ(result.firstHalfWrongCount, 2);
    EXPECT_DOUBLE_EQ(result.firstHalfTime, 0.125);
    EXPECT_DOUBLE_EQ(result.timePerRight, formats::notMeasured);
    EXPECT_NEAR(result.real4, 8.0 / 3, 0.01);
    EXPECT_THAT(lists().values, ElementsAre(0, 0, 0));
}

TEST_F(Reason, OneSayingTaskIsAllSecondHalf) {
    installation.writeText(installation.languageFile("SAYS.LST"), sayingFile(6));
    test::Player& player = start(Exercise::Sayings, sayings("b0,0,SAYS.LST,0"), 1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("meaning1")) << player.screenText();
    player.press(space);
    answerSayings(player, 1, [](int) { return true; });
    ASSERT_TRUE(player.waitForEnd());
    // Half of one task rounds to 0: no task reaches the first half, and the one right answer is the second half's.
    const formats::GeneralResultRecord result = general();
    EXPECT_DOUBLE_EQ(result.score, 100);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, formats::notMeasured);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 100);
    EXPECT_EQ(result.firstHalfWrongCount, formats::notMeasured);
    EXPECT_DOUBLE_EQ(result.firstHalfTime, 0.125);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, formats::notMeasuredReal);
}

TEST_F(Reason, SayingsAreScoredAsPerCentsOfEachHalf) {
    installation.writeText(installation.languageFile("SAYS.LST"), sayingFile(6));
    // Without a time and a key, the demonstration waits for the continue label.
    test::Player& player = start(Exercise::Sayings, sayings("b0,0,SAYS.LST,0"), 5);
    player.press(space);
    for (int saying = 1; saying <= 5; ++saying) {
        ASSERT_TRUE(player.waitFor("meaning" + std::to_string(saying))) << player.screenText();
        player.wait(2);
        player.press(space);
    }
    answerSayings(player, 5, [](int task) { return task != 2 && task != 4; });
    ASSERT_TRUE(player.waitForEnd());
    // Halves of 2 and 3 tasks: 1 of 2 and 2 of 3 right.
    const formats::GeneralResultRecord result = general();
    EXPECT_DOUBLE_EQ(result.score, 60);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 50);
    EXPECT_NEAR(result.secondHalfScore, 200.0 / 3, 1e-9);
    EXPECT_NEAR(result.real4, 2, 1e-9);
}

TEST_F(Reason, TheBrowserShowsACategoryAndWritesOnlyItsQuotedLine) {
    installation.writeText(installation.languageFile("SAYS.LST"), sayingFile(6));
    test::Player& player =
        start(Exercise::Sayings, sayings("b100000000000000,0,SAYS.LST,0", "Sayings one\nSayings two\n*\n"), 1);
    ASSERT_TRUE(player.waitFor("Sayings two")) << player.screenText();
    EXPECT_TRUE(player.shows("Topics"));
    choose(1);
    ASSERT_TRUE(player.waitFor("meaning4")) << player.screenText();
    player.wait(30);
    player.press(space);
    ASSERT_TRUE(player.waitFor("meaning5"));
    player.press(key::escape);
    ASSERT_TRUE(player.waitForEnd());
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::MatchesRegex(R"("s3-    30[0-9-]{10}[0-9:]{8}","i")"));
}

TEST_F(Reason, TheCancelKeyEndsTheBrowsingWithItsOwnResult) {
    installation.writeText(installation.languageFile("SAYS.LST"), sayingFile(6));
    test::Player& player = start(Exercise::Sayings, sayings("b100000000000000,0,SAYS.LST,0", "Sayings one\n*\n"), 1);
    ASSERT_TRUE(player.waitFor("Sayings one"));
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_TRUE(installation.result().demoOnly);
    EXPECT_FALSE(installation.result().cancel);
}

TEST_F(Reason, AnExerciseNumberOfNoneOfTheThreeIsReportedAndCancelled) {
    test::Player& player = start(static_cast<Exercise>(5), concepts, 3);
    if (player.messageBox()) player.press(enter);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_TRUE(installation.result().cancel);
    EXPECT_THAT(installation.errorLog(), testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace reason
