#include "exercises/6atlas/pass_score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/run/ending.h"

namespace atlas {
namespace {

struct Answer {
    bool hit = false;
    double km = 0;
    int helpsBefore = 0;
    double seconds = 2;
};

/// The record of a pass whose tally holds `answers`, as the run stores it: the tally first, then the legend.
formats::GeneralResultRecord play(const PassScore::Setup& setup, const std::vector<Answer>& answers) {
    runtime::Tally tally(setup.taskCount);
    for (const Answer& answer : answers) {
        runtime::Totals task = runtime::Totals::answer(answer.hit, answer.seconds);
        task.points = std::abs(answer.km);
        task.helps = setup.helpAllowed ? answer.helpsBefore : 0;
        tally.add(task);
    }
    formats::GeneralResultRecord general;
    tally.store(general);
    runtime::Legend legend(general);
    PassScore(setup, tally).store(legend);
    return general;
}

TEST(PassScore, HitModeTenTasks) {
    std::vector<Answer> answers;
    for (bool hit : {true, true, false, true, true, true, false, true, false, true}) {
        answers.push_back({.hit = hit});
    }
    const auto general = play({.mode = ScoreMode::Hit, .taskCount = 10}, answers);
    EXPECT_DOUBLE_EQ(general.firstHalfScore, 130);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, 110);
    EXPECT_DOUBLE_EQ(general.score, 240);
    EXPECT_EQ(general.count1, 80);
    EXPECT_EQ(general.count2, 60);
    EXPECT_EQ(general.rightCount, 7);
    EXPECT_EQ(general.wrongCount, 3);
    EXPECT_EQ(general.firstHalfWrongCount, 1);
    EXPECT_DOUBLE_EQ(general.meanTime, 2);
    EXPECT_DOUBLE_EQ(general.timePerRight, 20.0 / 7);
    EXPECT_EQ(general.helpCount, formats::notMeasured);
}

TEST(PassScore, DistanceModeTenTasks) {
    std::vector<Answer> answers(5, Answer{.km = 60});
    answers.insert(answers.end(), 5, Answer{.km = -300});  // the sum takes the distance's size
    const auto general = play({.taskCount = 10, .toleranceKm = 30}, answers);
    EXPECT_DOUBLE_EQ(general.firstHalfScore, 140);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, 100);
    EXPECT_EQ(general.count1, 60);
    EXPECT_EQ(general.count2, 300);
    EXPECT_EQ(general.rightCount, formats::notMeasured);
    EXPECT_EQ(general.wrongCount, formats::notMeasured);
    EXPECT_DOUBLE_EQ(general.timePerRight, formats::notMeasured);
}

TEST(PassScore, ScoresNeverFallBelowZero) {
    std::vector<Answer> answers(5, Answer{.km = 1800});
    answers.insert(answers.end(), 5, Answer{.km = 0});
    const auto general = play({.taskCount = 10, .toleranceKm = 30}, answers);
    EXPECT_DOUBLE_EQ(general.firstHalfScore, 0);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, 150);
}

TEST(PassScore, HelpAndDemonstrationCost) {
    // Two help steps in the first half, one in the second; 150 s of demonstration cost 1.25 in each half.
    std::vector<Answer> answers(10, Answer{.hit = true});
    answers[0].helpsBefore = 2;
    answers[7].helpsBefore = 1;
    const PassScore::Setup distance{.taskCount = 10, .toleranceKm = 30, .helpAllowed = true, .demoSeconds = 150};
    auto general = play(distance, answers);
    EXPECT_DOUBLE_EQ(general.firstHalfScore, 150 - 10 - 1.25);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, 150 - 5 - 1.25);
    EXPECT_EQ(general.helpCount, 3);
    PassScore::Setup hit = distance;
    hit.mode = ScoreMode::Hit;
    general = play(hit, answers);
    EXPECT_DOUBLE_EQ(general.firstHalfScore, 150 - 10 - 1.25);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, 150 - 15 - 1.25);  // charged the whole pass's help
    EXPECT_DOUBLE_EQ(demoMinutes(formats::notMeasuredReal), 0);
    EXPECT_DOUBLE_EQ(demoMinutes(0), 0);
}

TEST(PassScore, SecondHalfOfSevenStartsFromTheFirstHalfsBase) {
    const auto general = play({.taskCount = 7, .toleranceKm = 10}, std::vector<Answer>(7, Answer{.km = 10}));
    EXPECT_DOUBLE_EQ(general.firstHalfScore, 130 - 4);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, 130 - 3);
    EXPECT_EQ(general.count2, 10);
}

TEST(PassScore, OneTaskLeavesTheFirstHalfNotMeasured) {
    const auto general = play({.mode = ScoreMode::Hit, .taskCount = 1}, {Answer{.hit = true, .seconds = 4}});
    EXPECT_DOUBLE_EQ(general.firstHalfScore, formats::notMeasured);
    EXPECT_EQ(general.count1, formats::notMeasuredReal);
    EXPECT_DOUBLE_EQ(general.firstHalfTime, formats::notMeasuredReal);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, 70);
    EXPECT_DOUBLE_EQ(general.score, 70);
    EXPECT_EQ(general.count2, 100);
    EXPECT_DOUBLE_EQ(general.meanTime, 4);
    EXPECT_EQ(general.firstHalfWrongCount, 0);
}

TEST(PassScore, FoundWithinFiveTolerances) {
    const runtime::Tally tally(4);
    const PassScore pass({.taskCount = 4, .toleranceKm = 30}, tally);
    EXPECT_TRUE(pass.withinTolerance(150));
    EXPECT_FALSE(pass.withinTolerance(150.01));
}

}  // namespace
}  // namespace atlas
