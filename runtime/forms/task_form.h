#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/timer.h"
#include "runtime/form/buttons.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/answer.h"
#include "runtime/run/palette_style.h"
#include "runtime/run/results.h"

namespace runtime {

/// The label that counts the tasks, if the settings ask for it. In design pixels.
struct TaskNumberStyle {
    /// Where the first letter of the practice title stands during the practice.
    enum class PracticeMark { Before, After, None };

    DesignRect bounds = {560, 4, 50, 20};
    double pointSize = 9.75;
    int slot = paletteTextSlot;
    PracticeMark practiceMark = PracticeMark::Before;
    /// Stands between the repeat pass, as in "R1", and the task number.
    std::string_view repeatSeparator = " ";
    /// Stands between the practice mark and the task number.
    std::string_view practiceSeparator = {};
};

/// The button with which the client gives an answer that needs confirming. In design pixels.
struct OkButtonStyle {
    enum class Caption { Ok, FromTexts };

    /// Where the continue label comes once the answer is given, unless it has a place of its own.
    std::optional<DesignRect> bounds = {};
    /// The form's font if 0.
    double pointSize = 0;
    /// "OK", or the caption of the language's texts.
    Caption caption = Caption::Ok;
    /// Enter presses it while it is shown, once per press. A form whose list takes Enter itself goes without.
    bool enterPresses = false;
};

/// The bottom right corner, where forms that take a typed answer have their OK button.
inline constexpr DesignRect cornerOkBounds{565, 435, 57, 33};

/// Which input reaches a task form and its parts.
struct TaskInput {
    /// Keys, characters and clicks count only while an answer is awaited. Key-ups and mouse-ups always reach the form.
    /// Whatever this says, input that arrived before the task was shown, such as a key pressed while the screen was
    /// still being drawn, never counts, nor does a press on a control.
    bool onlyWhileAnswering = true;
    /// Auto-repeated keys reach the form, for keys that step a pointer or turn a solid while they are held.
    bool autoRepeats = false;
};

/// The sounds that an answer gets, each if the settings ask for it.
enum class AnswerSounds { SuccessAndWarning, SuccessOnly, None };

/// What a task form does once a task is answered.
enum class AfterAnswer {
    /// Shows the continue label.
    OfferContinue,
    /// The form goes on itself, after further feedback or a pause.
    Stay,
};

/// Where a task form has the controls that every task uses, and how it takes answers.
struct TaskLayout {
    FormStyle form = {};
    TaskNumberStyle taskNumber = {};
    /// None where a click or a key is the answer.
    std::optional<OkButtonStyle> ok = {};
    TaskInput input = {};
    AnswerSounds sounds = AnswerSounds::SuccessAndWarning;
    AfterAnswer after = AfterAnswer::OfferContinue;
    FirstHalf firstHalf = FirstHalf::Rounded;
};

/// A form that leads through the tasks of session.phase and closes after the last. A task goes presentTask,
/// startAnswer, then answer(), which stops the clock, books the task, plays its sound and goes on as the layout says.
class TaskForm : public ExerciseForm {
public:
    explicit TaskForm(Session& session, const TaskLayout& layout = {});

    /// Shows all tasks of the phase and returns what they came to.
    Tally play();
    const Tally& tally() const { return tally_; }

protected:
    /// Shows task number session().phase.taskNo.
    virtual void presentTask() = 0;

    /// Goes to the next task, or closes the form.
    void nextTask();
    /// Starts the tally anew for another pass over the tasks of session.phase, such as a repeat of the missed ones.
    void restartTally();
    /// Calls onContinue after that long, unless the client has continued by then.
    void continueAfter(double seconds);
    void onContinue() override { nextTask(); }
    /// Starts the first task; later activations do nothing.
    void onActivate() override;

    /// Starts the clock for the client's answer and shows the OK button.
    void startAnswer();
    /// Takes the judged answer to the task: stops the clock at the arrival of the input now being handled, keeps the
    /// seconds at the precision of the stored result, counts the task in the tally and the result's lists, plays the
    /// sound, and shows the continue label unless the layout says the form goes on itself. Returns the seconds.
    double answer(const Answer& judged);
    /// Between startAnswer and answer: input counts.
    bool answering() const { return answering_; }
    /// For a task that ends without an answer to book, such as one whose time ran out before the client began.
    double stopAnswer();
    /// Auto-repeats that arrived before now do not count. For a step that took a while, such as an animated turn:
    /// a held key would otherwise go on stepping long after it was let go.
    void dropRepeatsUntilNow();

    platform::Label& taskNumberLabel() { return taskNumber_; }
    /// Only for a layout with an OK button.
    LabelButton& okButton() { return ok_.value(); }

private:
    std::string taskNumberText() const;
    bool admitsKey(const platform::KeyEvent& key) const override;
    bool admitsPointer() const override;
    bool acceptsControlPress() const override;
    /// The input now being handled arrived before the current task's answer was awaited.
    bool cameEarly() const;

    TaskNumberStyle::PracticeMark practiceMark_;
    std::string_view repeatSeparator_;
    std::string_view practiceSeparator_;
    TaskInput input_;
    AnswerSounds sounds_;
    AfterAnswer after_;
    FirstHalf firstHalf_;
    platform::Label taskNumber_;
    std::optional<LabelButton> ok_;
    std::optional<ButtonKey> okKey_;
    Tally tally_{0};
    platform::Timer pause_;
    bool started_ = false;
    bool answering_ = false;
    double answerStart_ = 0;
    double repeatsFrom_ = 0;
};

}  // namespace runtime
