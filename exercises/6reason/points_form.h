#pragma once

#include <string>
#include <string_view>

#include "exercises/6reason/parameters.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/countdown.h"

namespace reason {

/// The concept and logic forms are answered against a time limit and commented in the exercise's own way, which a task
/// form alone does not do: they share the countdown, the feedback to an answer, the line of time and score, and the
/// pause or continue label after it.
class PointsForm : public runtime::TaskForm {
public:
    struct Places {
        std::string_view place;
        bool withOk = true;
        /// Design rows of the feedback.
        double verdictTop = 364;
        int lineTop = 408;
    };

    PointsForm(runtime::Session& session, const Parameters& parameters, const Places& places);

protected:
    const Parameters& parameters() const { return parameters_; }
    const runtime::TextBlock& texts() const { return parameters_.texts; }
    platform::Font fontOf(double points) const { return scale().font(points); }
    /// Text width in design units.
    double designWidth(const std::string& text, double points);

    /// Clears the screen and the feedback, and hides what the last task showed.
    void clearTask();
    /// Starts the answer's clock and the time limit.
    void startTask();
    /// Books the answer and gives its feedback; `solution` is what a wrong answer is told.
    void judge(bool right, const std::string& solution);
    virtual void onTimeOut() = 0;

    platform::Label& verdictLine() { return line_; }

private:
    const Parameters& parameters_;
    Places places_;
    runtime::Countdown countdown_;
    platform::Label line_;
    platform::Label wait_;
};

}  // namespace reason
