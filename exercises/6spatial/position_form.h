#pragma once

#include <functional>

#include "exercises/6spatial/drawing.h"
#include "exercises/6spatial/score.h"
#include "exercises/6spatial/tasks.h"
#include "runtime/form/buttons.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/countdown.h"

namespace spatial {

/// The push button that ends memorising and the practice. The first letter of its caption presses it too.
class NextButton : public platform::Button {
public:
    explicit NextButton(runtime::ExerciseForm& form);

    void offer();

private:
    runtime::CaptionKey key_;
};

/// What turning and choosing share: a task's way from memorising over the retention pause to its answer, and on.
/// It is a base form rather than a part because that way is the task form's own presentTask, with its countdowns and
/// the Next button on the form; the two kinds of task differ only in their question and its judging. It derives from
/// the task form directly, and the two that derive from it are final.
class PositionForm : public runtime::TaskForm {
public:
protected:
    static constexpr runtime::DesignPoint centre{320, 220};

    PositionForm(runtime::Session& session, const Lesson& lesson, const runtime::TaskInput& input);

    /// Shows the question on the cleared form. The clock starts when it returns.
    virtual void askTask() = 0;
    /// Books the judged task and returns its seconds. The feedback follows, and then offerNextTask.
    double taskDone(const Outcome& outcome);
    void offerNextTask();

    const Parameters& parameters() const { return lesson_.parameters; }
    const std::string& text(Text index) const { return parameters().texts[index]; }
    const Task& task() const { return task_; }

    void draw(const Solid& solid, runtime::DesignPoint place, FaceStyle style = FaceStyle::Filled);
    void showInstruction(platform::Label& label, Text index);
    platform::Look instructionLook(int top) const;
    /// Centred, and smaller where it would be wider than `room` design pixels.
    void printLine(runtime::DesignPoint at, const std::string& line, int room = runtime::designWidth);
    /// Beside the continue label.
    void printVerdict(const std::string& line);

    /// The answer's time limit. It shows the seconds that are left, the first time after one second.
    void startTimeLimit(double seconds, std::function<void()> onTimeUp);
    void stopCountdown();

private:
    void presentTask() override;
    void startMemorise();
    void endMemorise();
    void startRetention();
    void startQuestion();

    const Lesson& lesson_;
    Task task_;
    double memoriseStart_ = 0;
    double memoriseSeconds_ = 0;

    std::function<void()> onTimeUp_;

    platform::Label memoriseHint_{*this, instructionLook(50)};
    runtime::Countdown memoriseLeft_;
    runtime::Countdown answerLeft_;
    runtime::Countdown pauseLeft_;
    NextButton next_{*this};
};

}  // namespace spatial
