#pragma once

#include <string>

#include "platform/timer.h"
#include "runtime/exercise_form.h"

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

/// A form that leads through the tasks of session.phase and closes after the last. A task goes
/// presentTask, startAnswer ... stopAnswer, feedback, then offerContinue or continueAfter.
class TaskForm : public ExerciseForm {
public:
    explicit TaskForm(Session& session, const FormStyle& style = {}, const TaskNumberStyle& numberStyle = {});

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

    /// Starts the clock for the client's answer.
    void startAnswer();
    /// The seconds from startAnswer to the arrival of the input now being handled.
    double stopAnswer();
    /// Between the two: input counts.
    bool answering() const { return answering_; }

    platform::Label& taskNumberLabel() { return taskNumber_; }

private:
    std::string taskNumberText() const;

    TaskNumberStyle::PracticeMark practiceMark_;
    platform::Label taskNumber_;
    platform::Timer pause_;
    bool started_ = false;
    bool answering_ = false;
    double answerStart_ = 0;
};

}  // namespace runtime
