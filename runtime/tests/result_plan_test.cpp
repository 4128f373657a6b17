#include "runtime/run/result_plan.h"
#include "runtime/run/palette.h"

#include "platform/application.h"
#include "runtime/run/tally.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

using formats::Feedback;
using formats::ListFlag;
using formats::ResultLine;
using formats::RunState;
using testing::ElementsAre;
using ResultPlanTest = ToyExercise;

/// Two right tasks in 10 and 30 seconds with a help in the first, then one wrong one in 25 seconds.
Tally threeTasks() {
    Tally tally(3);
    tally.add({.right = 1, .seconds = 10, .points = 50, .helps = 1});
    tally.add({.right = 1, .seconds = 30, .points = 100});
    tally.add({.wrong = 1, .seconds = 25, .points = 20});
    return tally;
}

TEST(PointsRule, OneFamilyWithItsOptions) {
    struct Case {
        const char* name;
        PointsRule rule;
        double secondsPerPoint;
        double points;
    };
    // 2 right, 1 help, 170 points of the tally, 65 seconds.
    const Case cases[] = {
        {"20 a right answer, 10 a help, whole time points",
         {.perRight = 20, .perHelp = 10, .wholeTimePoints = true},
         6,
         40 - 10 - 10},
        {"the same, 5 a help and time to the fraction", {.perRight = 20, .perHelp = 5}, 6.5, 40 - 5 - 10},
        {"a fifth of a point for each per cent", {.perPoint = 0.2}, 13, 34 - 5},
        {"no time cost", {.perRight = 1}, 0, 2},
    };
    const Tally tally = threeTasks();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_DOUBLE_EQ(test.rule.points(tally.all(), test.secondsPerPoint), test.points);
        EXPECT_DOUBLE_EQ(test.rule.score(tally.all(), test.secondsPerPoint, 90), 90 + test.points);
    }
}

// A stored score keeps all its digits, so the order of the sum is part of the rule. These totals are a case where the
// two orders part in the last digit.
TEST(PointsRule, EachOrderOfSummingKeepsItsLastDigit) {
    const Totals totals{.right = 9, .seconds = 326.0 / 7};
    const double timeCost = totals.seconds / 7;
    PointsRule rule{.perRight = 20, .perHelp = 5};
    EXPECT_EQ(rule.score(totals, 7, 100), 100 + (180 - timeCost));
    EXPECT_EQ(rule.halfScore(totals, 7, 100), 50 + (180 - timeCost));

    rule.summing = PointsRule::Summing::TermByTerm;
    EXPECT_EQ(rule.score(totals, 7, 100), 100.0 + 180 - timeCost);
    EXPECT_EQ(rule.halfScore(totals, 7, 100), 100.0 + 180 - timeCost - 50);
    EXPECT_NE(100.0 + 180 - timeCost, 100 + (180 - timeCost));
}

/// A run of three digit tasks: 7 in 2 seconds, 2 at once, 9 at once; above 4 is right.
class PlannedDigits : public ResultPlanTest {
protected:
    const formats::GeneralResultRecord& play(const ResultPlan& plan, const RunFacts& facts,
                                             const LegendValues& legend = {}) {
        test::Player& player = ResultPlanTest::play({.logId = "toy"}, [&](Session& session) {
            session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
            describeRun(session, plan, facts);
            showStartForm(session, {});
            const Tally tally = runPhases(session, [&] { return DigitForm(session).play(); });
            endRun(session, {.tally = &tally, .legend = legend, .feedbackLines = {"a line"}});
        });
        player.press(platform::key::space);
        player.wait(2);
        for (const char* digit : {"7", "2", "9"}) {
            player.type(digit);
            player.press(platform::key::space);
        }
        EXPECT_TRUE(player.ended()) << player.screenText();
        result_ = installation.result();
        return result_.general.value();
    }

    test::RunResult result_;
};

TEST_F(PlannedDigits, ThePlanAndTheFactsAreNotedAndTheTallyStoredAsThePlanSays) {
    installation.settings().feedbackFlags = {Feedback::SuccessSound, Feedback::Praise};
    constexpr ResultPlan plan{.definition = 9,
                              .lists = {ListFlag::Values},
                              .feedback = {Feedback::SuccessSound, Feedback::Solution},
                              .feedbackAlways = {Feedback::Spare},
                              .input = Input::MouseOrKeys,
                              .offered = {RunState::Variants},
                              .used = {RunState::Mouse},
                              .lines = {ResultLine::Heading, ResultLine::Score},
                              .points = PointsRule{.perRight = 20, .halves = PointsRule::Halves::Sum}};
    const formats::GeneralResultRecord& general =
        play(plan, {.modeWord = 12, .lists = {ListFlag::Times}, .offered = {RunState::Help}, .startPoints = 50},
             [](Legend& legend) { legend.set(formats::value11, 4); });

    EXPECT_EQ(general.definitionRecord, 9);
    EXPECT_EQ(general.modeWord, 12);
    EXPECT_EQ(general.feedbackWord, (base::Flags{Feedback::SuccessSound, Feedback::Spare}.word()));
    EXPECT_EQ(general.listFlags, (base::Flags{ListFlag::Values, ListFlag::Times}));
    EXPECT_EQ(general.stateWord1, (base::Flags{RunState::MouseOrKeys, RunState::Variants, RunState::Help}));
    EXPECT_EQ(general.stateWord2, (base::Flags{RunState::Mouse}));
    EXPECT_EQ(general.resultState, (base::Flags{ResultLine::Heading, ResultLine::Score, ResultLine::FeedbackFile}));
    EXPECT_EQ(general.count2, 4);
    // The first half is tasks 1 and 2, one right and one wrong, the second task 3; each half starts with 25 of the 50
    // points and the run's score is their sum.
    EXPECT_THAT((std::vector{general.score, general.firstHalfScore, general.secondHalfScore}), ElementsAre(90, 45, 45));
    EXPECT_THAT((std::vector{general.rightCount, general.wrongCount, general.firstHalfWrongCount}),
                ElementsAre(2, 1, 1));
    EXPECT_THAT(result_.tasks.value().lists.values, ElementsAre(7, 2, 9));
    EXPECT_THAT(result_.tasks->lists.times, ElementsAre(2, 0, 0));
    EXPECT_THAT(installation.readLines("ii/FB.DAT"), ElementsAre("a line"));
}

TEST_F(ResultPlanTest, TheRunningScoreOfSummedHalvesIsTheOneStored) {
    constexpr ResultPlan plan{
        .lists = {ListFlag::Values},
        .points = PointsRule{.perRight = 20, .wholeTimePoints = true, .halves = PointsRule::Halves::Sum}};
    double summed = 0, whole = 0;
    test::Player& player = play({.logId = "toy"}, [&](Session& session) {
        session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
        describeRun(session, plan, {.secondsPerPoint = 2});
        showStartForm(session, {});
        const Tally tally = runPhases(session, [&] { return DigitForm(session).play(); });
        summed = runningScore(session, tally);
        whole = runningScore(session, tally.all());
        endRun(session, {.tally = &tally});
    });
    player.press(platform::key::space);
    for (const char* digit : {"7", "2", "9"}) {
        player.wait(1.5);
        player.type(digit);
        player.press(platform::key::space);
    }
    ASSERT_TRUE(player.ended()) << player.screenText();
    // Tasks 1 and 2 are the first half, 3 seconds with one right answer, task 3 the second, 1.5 seconds and right:
    // 50 + 20 - 1 and 50 + 20 - 0, where the whole run's 4.5 seconds would cost 2 points.
    EXPECT_EQ(summed, 139);
    EXPECT_EQ(whole, 138);
    EXPECT_EQ(installation.result().general.value().score, 139);
}

TEST_F(PlannedDigits, TimesAreKeptAtTheStoredPrecisionAndOnlyWhereTheListsHaveThem) {
    const formats::GeneralResultRecord& untimed = play({.lists = {ListFlag::Values}}, {});
    EXPECT_EQ(untimed.listFlags, (base::Flags{ListFlag::Values}));
    EXPECT_THAT(result_.tasks.value().lists.times, testing::IsEmpty());
    // The mean of 2, 0 and 0 seconds.
    EXPECT_DOUBLE_EQ(untimed.meanTime, 2.0 / 3);
}

/// Holds for a second before it shows each task, as an animation does.
class SlowDigitForm : public TaskForm {
public:
    SlowDigitForm(Session& session, TaskInput input) : TaskForm(session, {.form = {.place = "slow"}, .input = input}) {}

private:
    void presentTask() override {
        platform::hold(1);
        startAnswer();
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code >= '0' && key.code <= '9') answer({.right = true, .value = key.code - '0'});
    }
};

TEST_F(ResultPlanTest, InputCountsOnlyOnceTheTaskIsShownAndHeldKeysOnlyWhereTheFormAsks) {
    for (const bool repeats : {false, true}) {
        SCOPED_TRACE(repeats);
        test::Player& player = play({.logId = "toy"}, [repeats](Session& session) {
            session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
            describeRun(session, {.lists = {ListFlag::Values}});
            session.phase = {.taskCount = 2};
            const Tally tally = SlowDigitForm(session, {.onlyWhileAnswering = true, .autoRepeats = repeats}).play();
            endRun(session, {.tally = &tally});
        });
        // Pressed while the first task is still being drawn: no answer.
        player.type("1");
        player.wait(1);
        // A second digit while the feedback stands is no answer either.
        player.type("2");
        player.type("3");
        player.press(platform::key::space);
        // Held down from while the second task is drawn: its auto-repeat answers only where the form takes repeats.
        player.keyDown('4');
        player.wait(1);
        player.keyDown('4');
        if (!repeats) player.type("6");
        player.press(platform::key::space);
        EXPECT_TRUE(player.ended()) << player.screenText();
        EXPECT_THAT(installation.result().tasks.value().lists.values, ElementsAre(2, repeats ? 4 : 6));
    }
}

}  // namespace
}  // namespace runtime
