#include "runtime/results.h"

#include "runtime/profile.h"
#include "runtime/record.h"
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

}  // namespace
}  // namespace runtime
