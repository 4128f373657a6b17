#include "runtime/exercise.h"

#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using ExerciseTableTest = ToyExercise;

constexpr Profile withPractice{.logId = "toy", .offer = Offer::Practice};

TEST_F(ExerciseTableTest, TakesItsStepsInOrderAndGoesStraightOnFromAPracticeThatEndsItself) {
    std::vector<std::string> steps;
    const ExerciseTable<int, Tally> table{
        .plan = digitPlan,
        .read =
            [&](Session& session) {
                steps.push_back("read");
                session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
                return 7;
            },
        .facts = [](const int& modeWord) { return RunFacts{.modeWord = modeWord}; },
        .load =
            [&](Session& session, int&) {
                steps.push_back("load after describing " + std::to_string(session.results.general.modeWord));
            },
        .chosen = [&](Session&, int&,
                      const StartChoice& choice) { steps.push_back(choice.offerAccepted ? "accepted" : "declined"); },
        .play =
            [&](Session& session, int&) {
                steps.push_back(session.phase.practice ? "practice" : "counted");
                return DigitForm(session).play();
            },
        .end = [](Session&, const int&, const Tally& tally) { return Ending{.tally = &tally}; },
        .practiceEnd = PracticeEnd::OwnScreen,
    };
    test::Player& player = play(withPractice, table);
    player.press(platform::key::space);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("P1/2", 4)) << player.screenText();
    player.type("9 9 ");
    EXPECT_FALSE(player.shows("The practice is over"));
    EXPECT_TRUE(player.shows("1/3")) << player.screenText();
    player.type("1 2 3 ");

    ASSERT_TRUE(player.ended());
    EXPECT_THAT(steps, ElementsAre("read", "load after describing 7", "accepted", "practice", "counted"));
    EXPECT_THAT(installation.result().tasks.value().lists.values, ElementsAre(1, 2, 3));
    EXPECT_EQ(installation.result().general.value().modeWord, 7);
}

}  // namespace
}  // namespace runtime
