#include "runtime/forms/task_form.h"
#include "runtime/run/palette.h"

#include "platform/application.h"
#include "runtime/form/buttons.h"
#include "runtime/parts/answer_box.h"
#include "runtime/run/profile.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using TaskFormTest = ToyExercise;

constexpr Profile plain{.logId = "toy"};
constexpr DesignRect continueBounds{270, 420, 100, 33};

/// The client types a digit and confirms it with OK. Above 4 is right, and the digit is the task's points.
class ConfirmedDigitForm : public TaskForm {
public:
    explicit ConfirmedDigitForm(Session& session, bool enterPresses = false)
        : TaskForm(session, {.form = {.place = "confirmed", .continueBounds = continueBounds},
                             .ok = OkButtonStyle{.enterPresses = enterPresses}}) {
        okButton().onClick = [this] { answer({.right = digit_ > 4, .value = digit_, .points = 1.0 * digit_}); };
    }

private:
    void presentTask() override { startAnswer(); }

    void onKey(platform::KeyEvent& key) override {
        if (key.code >= '0' && key.code <= '9') digit_ = key.code - '0';
    }

    int digit_ = 0;
};

Exercise confirmedDigits(bool enterPresses = false) {
    return [enterPresses](Session& session) {
        session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
        describeRun(session, {.lists = {formats::ListFlag::Values, formats::ListFlag::Times}, .meanPoints = true});
        showStartForm(session, {});
        const Tally tally = runPhases(session, [&] { return ConfirmedDigitForm(session, enterPresses).play(); });
        endRun(session, {.tally = &tally});
    };
}

TEST_F(TaskFormTest, TheOkButtonTakesTheAnswerAndGivesWayToTheContinueLabel) {
    test::Player& player = play(plain, confirmedDigits());
    player.press(platform::key::space);
    ASSERT_TRUE(player.shows("1/3")) << player.screenText();
    const auto boundsOfShown = [&](const std::string& caption) -> std::optional<platform::Rect> {
        for (const platform::Control* control : player.controls())
            if (control->text() == caption) return control->bounds();
        return std::nullopt;
    };
    const std::optional<platform::Rect> okBounds = boundsOfShown("OK");
    ASSERT_TRUE(okBounds);

    player.type("7");
    player.wait(2);
    player.click("OK");
    EXPECT_FALSE(boundsOfShown("OK"));
    EXPECT_EQ(boundsOfShown("+ >>"), okBounds) << player.screenText();
    player.press(platform::key::space);
    EXPECT_EQ(boundsOfShown("OK"), okBounds);

    player.type("2");
    player.click("OK");
    player.press(platform::key::space);
    player.type("9");
    player.click("OK");
    player.press(platform::key::space);

    ASSERT_TRUE(player.ended());
    const test::RunResult result = installation.result();
    EXPECT_THAT(result.tasks.value().lists.values, ElementsAre(7, 2, 9));
    EXPECT_THAT(result.tasks->lists.times, ElementsAre(2, 0, 0));
    const formats::GeneralResultRecord& general = result.general.value();
    // The first half is the first two tasks.
    EXPECT_THAT((std::vector{general.rightCount, general.wrongCount, general.firstHalfWrongCount}),
                ElementsAre(2, 1, 1));
    EXPECT_THAT((std::vector{general.score, general.firstHalfScore, general.secondHalfScore}), ElementsAre(6, 4.5, 9));
}

TEST_F(TaskFormTest, EnterPressesTheOkButtonOncePerPressAndOnlyWhileItIsShown) {
    test::Player& player = play(plain, confirmedDigits(true));
    player.press(platform::key::space);
    ASSERT_TRUE(player.shows("1/3")) << player.screenText();

    // Held down: the first press answers, its auto-repeats neither answer again nor sweep the feedback away.
    player.type("7");
    player.keyDown(platform::key::enter);
    player.keyDown(platform::key::enter);
    player.keyDown(platform::key::enter);
    player.keyUp(platform::key::enter);
    EXPECT_TRUE(player.shows("1/3")) << player.screenText();
    // While the feedback stands the button is hidden, and Enter books nothing.
    player.press(platform::key::enter);
    player.press(platform::key::space);
    ASSERT_TRUE(player.shows("2/3")) << player.screenText();

    for (const char* digit : {"2", "9"}) {
        player.type(digit);
        player.press(platform::key::enter);
        player.press(platform::key::space);
    }
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(installation.result().tasks.value().lists.values, ElementsAre(7, 2, 9));
}

/// The client presses Ready, or its letter, before the answer is awaited; then the arrows count up, the right one with
/// an animation of half a second, and a digit books the count.
class CountingForm : public TaskForm {
public:
    explicit CountingForm(Session& session)
        : TaskForm(session,
                   {.form = {.place = "counting"}, .input = {.onlyWhileAnswering = true, .autoRepeats = true}}) {
        ready_.onClick = [this] {
            ready_.hide();
            startAnswer();
        };
    }

private:
    void presentTask() override {
        steps_ = 0;
        ready_.show();
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::left) ++steps_;
        if (key.code == platform::key::right) {
            ++steps_;
            for (int frame = 0; frame < 30; ++frame) platform::showFrame();
            dropRepeatsUntilNow();
        }
        if (key.code >= '0' && key.code <= '9') answer({.right = true, .value = steps_});
    }

    platform::Button ready_{*this, scaled({.bounds = {270, 200, 100, 30}, .text = "Ready", .visible = false})};
    CaptionKey readyKey_{*this, ready_};
    int steps_ = 0;
};

TEST_F(TaskFormTest, KeysThatPressAButtonCountBeforeTheAnswerAndRepeatsNotDuringAnAnimation) {
    test::Player& player = play(plain, [](Session& session) {
        session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
        describeRun(session, {.lists = {formats::ListFlag::Values}});
        showStartForm(session, {});
        const Tally tally = runPhases(session, [&] { return CountingForm(session).play(); });
        endRun(session, {.tally = &tally});
    });
    player.press(platform::key::space);
    const auto hold = [&](int code, int downs, double apart) {
        for (int down = 0; down < downs; ++down) {
            player.keyDown(code);
            player.wait(apart);
        }
        player.keyUp(code);
    };

    // Held back until Ready: the arrows and the digit.
    hold(platform::key::left, 2, 0);
    player.type("5");
    ASSERT_TRUE(player.shows("Ready"));
    player.press('R');
    hold(platform::key::left, 3, 0);
    player.type("1");
    player.press(platform::key::space);

    // Repeats that came during the animation are dropped, the one after it counts.
    player.click("Ready");
    hold(platform::key::right, 4, 0.1);
    hold(platform::key::right, 2, 0.6);
    player.type("2");
    player.press(platform::key::space);

    player.click("Ready");
    player.type("3");
    player.press(platform::key::space);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(installation.result().tasks.value().lists.values, ElementsAre(3, 3, 0));
}

/// The client types a digit into a box that Enter confirms as well as OK does. 7 is right.
class TypedDigitForm : public TaskForm {
public:
    explicit TypedDigitForm(Session& session)
        : TaskForm(session, {.form = {.place = "typed", .continueBounds = continueBounds},
                             .ok = OkButtonStyle{.enterPresses = true}}) {
        okButton().onClick = [this] { answer({.right = box_.text() == "7", .value = std::stoi(box_.text())}); };
        acceptDigits(box_, session, [this] { okButton().click(); });
    }

private:
    void presentTask() override {
        box_.setText("");
        box_.setFocus();
        startAnswer();
    }

    platform::TextBox box_{*this, scaled({.bounds = {100, 100, 100, 30}})};
};

TEST_F(TaskFormTest, AKeyThatPressesAButtonGoesNoFurther) {
    test::Player& player = play(plain, [](Session& session) {
        session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
        describeRun(session, {.lists = {formats::ListFlag::Values}});
        showStartForm(session, {});
        const Tally tally = runPhases(session, [&] { return TypedDigitForm(session).play(); });
        endRun(session, {.tally = &tally});
    });
    player.press(platform::key::space);
    for (const char* digit : {"7", "3", "7"}) {
        player.type(digit);
        player.press(platform::key::enter);
        player.press(platform::key::space);
    }
    ASSERT_TRUE(player.ended());
    // Had Enter reached the box after pressing OK, each task would have been answered twice.
    EXPECT_THAT(installation.result().tasks.value().lists.values, ElementsAre(7, 3, 7));
    EXPECT_EQ(installation.result().general.value().rightCount, 2);
}

/// The answer is the number of pointer moves that reached the form; a click gives it. Between tasks the continue label
/// waits for Space.
class MoveCountForm : public TaskForm {
public:
    MoveCountForm(Session& session, bool onlyWhileAnswering)
        : TaskForm(session, {.form = {.place = "moves"}, .input = {.onlyWhileAnswering = onlyWhileAnswering}}) {}

private:
    void presentTask() override { startAnswer(); }
    void onPointerMove(const platform::MouseEvent&) override { ++moves_; }
    void onMousePress(const platform::MouseEvent&) override {
        if (answering()) answer({.right = true, .value = std::exchange(moves_, 0)});
    }

    int moves_ = 0;
};

// Pointer moves reach a task form as presses do: while the answer is awaited, or always where the layout says so.
TEST_F(TaskFormTest, PointerMovesReachTheFormOnlyWhileItTakesInput) {
    for (const bool onlyWhileAnswering : {true, false}) {
        SCOPED_TRACE(onlyWhileAnswering);
        test::Player& player = play(plain, [onlyWhileAnswering](Session& session) {
            session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
            describeRun(session, {.lists = {formats::ListFlag::Values}});
            showStartForm(session, {});
            const Tally tally = runPhases(session, [&] { return MoveCountForm(session, onlyWhileAnswering).play(); });
            endRun(session, {.tally = &tally});
        });
        player.press(platform::key::space);
        for (int task = 0; task < 3; ++task) {
            player.moveMouse({100 + task, 100});
            player.moveMouse({200, 100 + task});
            player.click({300, 300});
            // After the answer, before the next task.
            player.moveMouse({50, 50 + task});
            player.press(platform::key::space);
        }
        ASSERT_TRUE(player.ended());
        const std::vector<int> expected = onlyWhileAnswering ? std::vector{2, 2, 2} : std::vector{2, 3, 3};
        EXPECT_EQ(installation.result().tasks.value().lists.values, expected);
        installation.remove("ii/R.DAT");
    }
}

}  // namespace
}  // namespace runtime
