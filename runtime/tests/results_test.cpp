#include "runtime/run/results.h"

#include "runtime/run/answer.h"
#include "runtime/run/profile.h"
#include "runtime/run/record.h"
#include "runtime/run/result_plan.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

constexpr Profile keepsLists{.logId = "toy"};
constexpr Profile emptiesLists{.logId = "toy", .results = {.noListsInRepeatPass = true}};

class Results : public ToyExercise {};

TEST_F(Results, ACancelAfterARepeatWasChosenMayLeaveTheListLineEmpty) {
    for (const Profile* profile : {&keepsLists, &emptiesLists}) {
        SCOPED_TRACE(profile == &keepsLists ? "keeps" : "empties");
        test::Player& player = play(*profile, [](Session& session) {
            record(session).general.listFlags = {formats::ListFlag::Values};
            session.phase = {.taskCount = 1, .taskNo = 1};
            recordTask(session, {.value = 100});
            ++session.phase.taskNo;
            writeRdatOk(session);
            // A repeat pass of the task that went wrong, cancelled after it was answered.
            session.phase = {.taskCount = 1, .taskNo = 1, .repeatPass = 1};
            recordTask(session, {.value = 50});
            writerdatcancel(session);
        });
        ASSERT_TRUE(player.waitForEnd(5));
        const test::RunResult result = installation.result();
        ASSERT_TRUE(result.general && result.cancel);
        EXPECT_EQ(result.cancel->tasksDone, 0);
        const std::vector<std::string> lines = installation.readLines("ii/R.DAT");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), profile == &keepsLists ? " 100, 50," : "");
        installation.remove("ii/R.DAT");
    }
}

// Every kind of task reaches the lists through answer(): the tally counts the answers and the exercise's own counts,
// entries judged together leave the tasks done alone, and a block names the tasks done itself.
TEST_F(Results, AnswersOfEveryKindAreBookedInTheTallyAndTheLists) {
    constexpr Counter cuts{"cuts"};
    Tally tally(4);
    test::Player& player = play(keepsLists, [&](Session& session) {
        record(session).general.listFlags = {formats::ListFlag::Values};
        session.phase = {.taskCount = 4, .taskNo = 1};
        answer(session, tally, {.right = true, .counts = {{cuts, 3}}, .seconds = 2.5});
        session.phase.taskNo = 2;
        answer(session, tally, {.value = 7, .counts = {{cuts, 2}}, .seconds = 1.5});
        session.phase.taskNo = 3;
        answer(session, tally, {.right = true, .valueListed = false});
        answer(session, tally, {.values = {4, 5}, .rightCount = 1, .wrongCount = 1, .withoutBlank = true});
        writerdatcancel(session);
    });
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_EQ(installation.readLines("ii/R.DAT").back(), " 1, 7,4,5,");
    ASSERT_TRUE(installation.result().cancel);
    EXPECT_EQ(installation.result().cancel->tasksDone, 3);
    EXPECT_EQ(tally.all().right, 3);
    EXPECT_EQ(tally.all().wrong, 2);
    EXPECT_EQ(tally.all().seconds, 4);
    EXPECT_EQ(tally.all().counts[cuts], 5);
    EXPECT_EQ(tally.all().counts[Counter{"moves"}], 0);
    installation.remove("ii/R.DAT");

    Tally blocks(10);
    test::Player& again = play(keepsLists, [&](Session& session) {
        record(session).general.listFlags = {formats::ListFlag::Values};
        session.phase = {.taskCount = 10, .taskNo = 6};
        answer(session, blocks, {.value = 80, .blocksDone = 2});
        writerdatcancel(session);
    });
    ASSERT_TRUE(again.waitForEnd(5));
    EXPECT_EQ(installation.readLines("ii/R.DAT").back(), " 80,");
    EXPECT_EQ(installation.result().cancel->tasksDone, 2);
    EXPECT_EQ(blocks.all().tasks, 0);
}

// A plan can name values that hold singles, for a program whose kinds of task score in different precisions.
TEST_F(Results, ThePlanNamesTheValuesThatHoldSingles) {
    test::Player& player = play(keepsLists, [](Session& session) {
        describeRun(session, ResultPlan{.singleValues = 0b101});
        formats::GeneralResultRecord& general = record(session).general;
        general.score = general.firstHalfScore = general.secondHalfScore = 100.0 / 3;
        writeRdatOk(session);
    });
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_THAT(installation.readLines("ii/R.DAT").front(),
                testing::StartsWith(R"("g",33.33333,33.3333333333333,33.33333,)"));
}

}  // namespace
}  // namespace runtime
