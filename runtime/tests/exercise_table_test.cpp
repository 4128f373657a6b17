#include "runtime/exercise.h"

#include "runtime/palette.h"
#include "runtime/record.h"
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
                steps.push_back("load after describing " + std::to_string(record(session).general.modeWord));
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

// A cancel record holds what the run has noted by the step at which it ends: here the mode word and the state bits
// after loading, the lists at the task form.
TEST_F(ExerciseTableTest, ACancelRecordHoldsWhatTheStepsReachedHaveNoted) {
    static constexpr ResultPlan plan{
        .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
        .input = Input::MouseOrKeys,
        .noted = {.lists = RecordStep::TaskForm, .modeWord = RecordStep::Loaded, .states = RecordStep::Loaded}};
    const auto table = [](bool loads) {
        return ExerciseTable<int, Tally>{
            .plan = plan,
            .read =
                [](Session& session) {
                    session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
                    return 7;
                },
            .facts = [](const int& modeWord) { return RunFacts{.modeWord = modeWord}; },
            .load = [loads](Session&, int&) { require(loads, "no device"); },
            .play = [](Session& session, int&) { return DigitForm(session).play(); },
            .end = [](Session&, const int&, const Tally& tally) { return Ending{.tally = &tally}; },
        };
    };
    const auto cancelRecord = [&] { return installation.readLines("ii/R.DAT").at(0); };
    // Both must outlive the runs that the player keeps going.
    static constexpr Profile profile{.logId = "toy"};
    const auto withoutDevice = table(false);
    const auto withDevice = table(true);

    test::Player& failed = play(profile, withoutDevice);
    ASSERT_TRUE(failed.messageBox());
    failed.press(platform::key::enter);
    ASSERT_TRUE(failed.ended());
    EXPECT_EQ(cancelRecord(), "\"c\",0,0,\"A\",0,0,0");

    test::Player& onStart = play(profile, withDevice);
    onStart.press('X', {.alt = true});
    ASSERT_TRUE(onStart.ended());
    EXPECT_EQ(cancelRecord(), "\"c\",0,0,\"A\",7,128,0");

    test::Player& inTask = play(profile, withDevice);
    inTask.press(platform::key::space);
    ASSERT_TRUE(inTask.waitFor("1/3", 4)) << inTask.screenText();
    inTask.press('X', {.alt = true});
    ASSERT_TRUE(inTask.ended());
    EXPECT_EQ(cancelRecord(), "\"c\",0,3,\"A\",7,128,0");
}

}  // namespace
}  // namespace runtime
