#pragma once

#include <optional>
#include <string>

#include "platform/timer.h"
#include "runtime/buttons.h"
#include "runtime/exercise_form.h"
#include "runtime/results.h"
#include "runtime/tally.h"

namespace runtime {

/// The label that counts the tasks, if the settings ask for it. In design pixels.
struct TaskNumberStyle {
    /// Where the first letter of the practice title stands during the practice.
    enum class PracticeMark { Before, After, None };

    platform::Rect bounds = {560, 4, 50, 20};
    double pointSize = 9.75;
    int slot = Palette::text;
    PracticeMark practiceMark = PracticeMark::Before;
};

/// The button with which the client gives an answer that needs confirming. In design pixels.
struct OkButtonStyle {
    enum class Caption { Ok, FromTexts };

    /// Where the continue label comes once the answer is given, unless it has a place of its own.
    std::optional<platform::Rect> bounds = {};
    /// The form's font if 0.
    double pointSize = 0;
    /// "OK", or the caption of the language's texts.
    Caption caption = Caption::Ok;
    /// Enter presses it while it is shown, once per press. A form whose list takes Enter itself goes without.
    bool enterPresses = false;
};

/// The bottom right corner, where forms that take a typed answer have their OK button.
inline constexpr platform::Rect cornerOkBounds{565, 435, 57, 33};

/// Where a task form has the controls that every task uses.
struct TaskLayout {
    FormStyle form = {};
    TaskNumberStyle taskNumber = {};
    /// None where a click or a key is the answer.
    std::optional<OkButtonStyle> ok = {};
};

/// A form that leads through the tasks of session.phase and closes after the last. A task goes
/// presentTask, startAnswer ... stopAnswer, bookTask, feedback, then offerContinue or continueAfter.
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
    /// Calls onContinue after that long, unless the client has continued by then.
    void continueAfter(double seconds);
    void onContinue() override { nextTask(); }
    /// Starts the first task; later activations do nothing.
    void onActivate() override;

    /// Starts the clock for the client's answer and shows the OK button.
    void startAnswer();
    /// The seconds from startAnswer to the arrival of the input now being handled. Hides the OK button.
    double stopAnswer();
    /// Between the two: input counts.
    bool answering() const { return answering_; }

    /// Counts the answered task in the tally and adds its entry to the result's lists.
    void bookTask(const Totals& task, const TaskEntry& entry);

    platform::Label& taskNumberLabel() { return taskNumber_; }
    /// Only for a layout with an OK button.
    LabelButton& okButton() { return ok_.value(); }

private:
    std::string taskNumberText() const;

    TaskNumberStyle::PracticeMark practiceMark_;
    platform::Label taskNumber_;
    std::optional<LabelButton> ok_;
    std::optional<ButtonKey> okKey_;
    Tally tally_{0};
    platform::Timer pause_;
    bool started_ = false;
    bool answering_ = false;
    double answerStart_ = 0;
};

}  // namespace runtime
