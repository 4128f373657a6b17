#include "runtime/forms/frames.h"

#include "runtime/run/record.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

using testing::ElementsAre;

/// Three frames behind a run of three tasks.
class Framing : public ToyExercise {
protected:
    test::Player& recall(bool typed) {
        return play({.logId = "toy"}, [=, this](Session& session) {
            const std::vector<Frame> frames{{"Who?", {"Ann", "Jörg", "Sue"}, 1},
                                            {"Where?", {"Rome", "Oslo", "New York"}, 2},
                                            {"When?", {"May", "June", "July"}, 0}};
            record(session).general.listFlags = {formats::ListFlag::Values};
            showFrames(session, frames, "Remember", platform::colours::white);
            right = recallFrames(session, frames, {.ink = platform::colours::white, .typed = typed});
            writeRdatOk(session, session.phase.taskNo - session.phase.taskCount - 1);
        });
    }

    int right = -1;
};

TEST_F(Framing, AnswersAreShownInPairsAndChosenFromLists) {
    test::Player& player = recall(false);
    EXPECT_EQ(player.find("Jörg New York").value().bounds.y, 128);
    EXPECT_EQ(player.find("May").value().bounds.y, 160);
    player.type(" ");
    EXPECT_EQ(player.find("Ann").value().bounds.y, 223);
    player.type("j\n \n");
    EXPECT_TRUE(player.shows("Right answer: New York")) << player.screenText();
    player.type(" ");
    player.click("May");
    player.click("OK");
    player.type(" ");
    EXPECT_EQ(right, 2);
    EXPECT_THAT(installation.result().tasks.value().lists.values, ElementsAre(1, 0, 1));
}

TEST_F(Framing, TypedAnswersIgnoreCaseAndOuterBlanks) {
    recall(true).type("  JÖRG \n new york\n Mayo\n ");
    EXPECT_THAT(installation.result().tasks.value().lists.values, ElementsAre(1, 1, 0));
}

TEST_F(Framing, ACancelCountsFramesBehindTheTasks) {
    test::Player& player = recall(true);
    player.type(" x\n ");
    player.press('X', alt);
    EXPECT_EQ(installation.result().cancel.value().tasksDone, 4);
}

}  // namespace
}  // namespace runtime
