#pragma once

#include <string>

#include "base/random.h"
#include "exercises/6alike/parameters.h"
#include "platform/timer.h"
#include "runtime/forms/task_form.h"

namespace alike {

/// Where the yes and no fields, the instruction beside them and the comment stand on a form, in design pixels.
struct TrialLayout {
    int answerTop = 320;
    int feedbackTop = 400;
    int feedbackSlot = 12;
    int rightSlot = 12;
    int wrongSlot = 13;
};

/// Draws the item of each task out of a list: never the item of the task before, unless the list has only one.
class ItemDraw {
public:
    /// `previous` counts as the item of the task before the first.
    explicit ItemDraw(int previous) : current_(previous), previous_(previous) {}

    int next(base::Random& random, int count) {
        if (count > 1) {
            while (current_ == previous_) current_ = random.below(count);
        } else {
            current_ = 0;
        }
        previous_ = current_;
        return current_;
    }

private:
    int current_;
    int previous_;
};

/// The three task forms differ only in their stimuli; the same-or-different trial around them is the exercise's own,
/// so it lives here once: a task is shown, then answered yes or no by a click on a field, its initial or "+" and "-"
/// within the time allowed, commented, and after a pause the next comes. A key that answered must be let go before the
/// next task is shown.
class TrialForm : public runtime::TaskForm {
public:
    TrialForm(runtime::Session& session, const Parameters& parameters, const TrialLayout& layout);

protected:
    /// Draws the two stimuli and returns whether they are the same.
    virtual bool presentPair() = 0;
    /// The answer's entry of the item list, if the form keeps one.
    virtual std::optional<int> item() const { return std::nullopt; }
    /// The level after the answer, as a digit, or nothing without level adaptation. Called once for each answer.
    virtual std::string levelAfter(bool right) = 0;
    /// Bookkeeping of the form's own, after the answer is counted.
    virtual void noteAnswer(bool /*right*/, double /*seconds*/) {}
    /// Where the prompt sound of each task is; empty for none.
    virtual std::string promptSound() const = 0;

    const Parameters& parameters() const { return parameters_; }

private:
    void presentTask() override;
    void show();
    void judge(bool yes, bool byKey);
    void timeUp();
    void drawButton(bool yes, bool pressed);
    void onCharacter(platform::CharEvent& typed) override;
    void onKeyRelease(platform::KeyEvent& key) override;
    void onMousePress(const platform::MouseEvent& mouse) override;
    platform::Rect fieldPixels(bool yes);
    std::string feedbackText(bool right, double seconds) const;

    const Parameters& parameters_;
    TrialLayout layout_;
    platform::Label instruction_;
    platform::Label feedback_;
    platform::Timer timeout_;
    bool same_ = false;
    bool keyHeld_ = false;
    bool waitingForRelease_ = false;
};

}  // namespace alike
