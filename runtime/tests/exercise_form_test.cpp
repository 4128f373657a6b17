#include "runtime/form/exercise_form.h"

#include "platform/application.h"
#include "runtime/run/palette.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

namespace key = platform::key;

/// The space bar, a continue key, answers each of three tasks; the form notes which tasks it has shown.
class EnterForm : public TaskForm {
public:
    EnterForm(Session& session, bool answerKeyContinues, std::vector<int>& shown)
        : TaskForm(session, {.form = {.answerKeyContinues = answerKeyContinues}}), shown_(shown) {}

private:
    void presentTask() override {
        shown_.push_back(session().phase.taskNo);
        startAnswer();
    }

    void onKey(platform::KeyEvent& key) override {
        if (!answering() || key.code != key::space) return;
        stopAnswer();
        offerContinue();
    }

    std::vector<int>& shown_;
};

TEST_F(ToyExercise, AnAnswerKeyContinuesOnlyWhereTheFormSaysSo) {
    for (const bool continues : {false, true}) {
        SCOPED_TRACE(continues);
        std::vector<int> shown;
        test::Player& player = play({.logId = "toy"}, [&](Session& session) {
            session.phase = {.taskCount = 3};
            EnterForm(session, continues, shown).run();
        });
        player.press(key::space);
        EXPECT_EQ(shown.size(), continues ? 2 : 1);
        // Held, the key answers the next task but does not pass its feedback.
        player.keyDown(key::space);
        player.keyDown(key::space);
        player.keyUp(key::space);
        EXPECT_EQ(shown.size(), continues ? 3 : 2);
        EXPECT_FALSE(player.ended());
    }
}

/// Prints a word in a font of its own, and leaves a result of its own when it is cancelled.
class OwnCancelForm : public ExerciseForm {
public:
    explicit OwnCancelForm(Session& session) : ExerciseForm(session) {}

    [[noreturn]] void onCancel() override {
        writeDemoOnlyResult(session(), {.always = true});
        platform::endProgram();
    }

private:
    void onActivate() override { printAt({100, 200}, "large", colour(Palette::text), scale().font(30)); }
};

TEST_F(ToyExercise, AFormPrintsInItsOwnFontAndSaysWhatItsCancelDoes) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "the cancel key" : "the window's close");
        test::Player& player = play({.logId = "toy"}, [&](Session& session) {
            session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
            describeRun(session, digitPlan);
            OwnCancelForm(session).run();
        });
        const auto word = player.find("large");
        ASSERT_TRUE(word);
        EXPECT_EQ(word->bounds.x, 100);
        EXPECT_GT(word->bounds.height, 30);
        if (byKey) {
            player.press('X', alt);
        } else {
            player.requestClose();
        }
        ASSERT_TRUE(player.waitForEnd());
        EXPECT_TRUE(installation.result().demoOnly);
        EXPECT_FALSE(installation.result().cancel);
    }
}

}  // namespace
}  // namespace runtime
