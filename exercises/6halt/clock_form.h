#pragma once

#include <string_view>

#include "exercises/6halt/parameters.h"
#include "exercises/6halt/score.h"
#include "platform/timer.h"
#include "runtime/forms/task_form.h"

namespace halt {

/// What both clocks share: the instruction, the stop by a click or the stop key, the list entry of each error and
/// the way to the next task, by the continue label or after the alternative's delay. A base form rather than a part,
/// because the stop is the task form's own input (characters and presses on the form, gated by the awaited answer)
/// and the clock's run is the answer's time, from startAnswer to answer().
class ClockForm : public runtime::TaskForm {
public:
    /// Plays the tasks of session.phase on a clock of kind `Form` and returns their errors.
    template <class Form>
    static Errors playTasks(runtime::Session& session, const Parameters& parameters) {
        Form form(session, parameters);
        const runtime::Tally tally = form.play();
        Errors errors = form.extremes_;
        errors.tally = tally;
        return errors;
    }

protected:
    /// The instruction's place is on the design grid.
    ClockForm(runtime::Session& session, const Parameters& parameters, std::string_view place, double pointSize,
              runtime::DesignRect instructionBounds);

    const Parameters& parameters() const { return parameters_; }
    platform::Label& instruction() { return instruction_; }
    /// A press on a label counts as one on the form.
    void stopsOnPress(platform::Label& label);

    /// The clock runs, and a stop counts from now.
    void startClock(double tickMilliseconds);
    bool clockRunning() const { return answering(); }
    /// The clock ends its run, by the client or by itself; then score() is called.
    void stopClock();
    /// Books the error of the task. Then the next task comes by itself or after the continue label.
    void book(double error);
    bool continuesByItself() const { return parameters_.continueDelay > 0; }

    virtual void onTick() = 0;
    virtual void score() = 0;

private:
    void onCharacter(platform::CharEvent& typed) override;
    void onMousePress(const platform::MouseEvent&) override;

    const Parameters& parameters_;
    /// The largest and smallest error so far; the tally keeps the rest.
    Errors extremes_;
    platform::Label instruction_;
    platform::Timer timer_;
};

}  // namespace halt
