#pragma once

#include "exercises/6sums/score.h"
#include "runtime/forms/task_form.h"

namespace sums {

/// Where the two kinds of answer form differ, in design pixels.
struct AnswerFormStyle {
    runtime::FormStyle form;
    runtime::DesignRect numberBounds;
    double numberPointSize = 0;
    Slot rule = Slot::Header;
    /// The line with the time and the score.
    platform::Font statusFont;
    runtime::TaskInput input = {};
};

/// The one-line and explained sums both take typed answers in the exercise's own frame, which a task form alone does
/// not draw: the header with its rule, the OK button with its key, the line with the time and the score after each
/// answer, and the way on by the continue label or a pause.
class AnswerForm : public runtime::TaskForm {
public:
    Outcome outcome() const { return {tally(), explanationsWanted_, level_}; }

protected:
    AnswerForm(runtime::Session& session, const Lesson& lesson, const AnswerFormStyle& style);

    /// The client has confirmed an answer.
    virtual void feedback() = 0;

    /// Clears the screen but for the header, shows the OK button and starts the clock.
    void beginTask();
    void prepareBox(platform::TextBox& box, bool fractions);
    /// The width in pixels of the longest answer.
    int answerWidth(const platform::Font& font) const;
    /// Locks the box and gives its text. An empty box then shows the 0 as which it counts.
    std::string takeAnswer(platform::TextBox& box);
    /// Takes the answer to the task and shows the time and the score. `rightAtTry` is 0 for a wrong answer, and
    /// `secondTry` says that the first answer was wrong and another followed.
    void countTask(int rightAtTry, int item, std::string levelMark = {}, bool secondTry = false);
    /// Shows the continue label, or else asks the client to wait, and starts the pause. The top is in screen pixels.
    void leadOn(int promptTop, Slot promptSlot, bool boldPrompt);

    const Lesson& lesson_;
    const Parameters& parameters_;
    int explanationsWanted_ = 0;
    std::optional<int> level_;
    platform::Label status_;

private:
    Slot ruleSlot_;
    platform::Label title_;
};

}  // namespace sums
