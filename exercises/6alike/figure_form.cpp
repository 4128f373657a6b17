// Two paths of coloured squares side by side: is the right one a copy of the left?

#include <cmath>

#include "exercises/6alike/figure.h"
#include "exercises/6alike/forms.h"
#include "exercises/6alike/trial_form.h"
#include "runtime/run/session.h"

namespace alike {
namespace {

constexpr int leftBox = 80;
constexpr int rightBox = 360;
constexpr int boxTop = 60;

class FigureForm : public TrialForm {
public:
    FigureForm(runtime::Session& session, const Parameters& parameters, Outcome& outcome)
        : TrialForm(session, parameters,
                    {.answerTop = 320,
                     .feedbackTop = 400,
                     .rightSlot = static_cast<int>(Slot::FigureRight),
                     .wrongSlot = static_cast<int>(Slot::FigureWrong)}),
          outcome_(outcome),
          adaptive_(session.has(formats::RunMode::Adaptive)) {
        outcome_.level = 3;
    }

private:
    bool presentPair() override {
        base::Random& random = session().random;
        figure_.boxLeft = leftBox;
        figure_.boxTop = boxTop;
        figure_.renew(random, true);
        const double leftCurvature = figure_.curvature;
        draw(figure_);
        figure_.boxLeft = rightBox;
        const bool same = std::nearbyint(random.unit()) != 0;
        Change change = Change::None;
        if (!same) change = adaptive_ ? steps_.kind() : static_cast<Change>(random.between(1, 5));
        applyChange(figure_, change, leftCurvature, random);
        draw(figure_);
        return same;
    }

    void draw(const Figure& figure) {
        runtime::Sketch pen = sketch();
        const auto [left, top, right, bottom] = figure.frame();
        pen.box({static_cast<double>(left), static_cast<double>(top)},
                {static_cast<double>(right), static_cast<double>(bottom)}, colour(Slot::Frame));
        for (const Square& square : figure.path()) {
            pen.fillBox({static_cast<double>(square.left), static_cast<double>(square.top)},
                        {static_cast<double>(square.right), static_cast<double>(square.bottom)}, colour(square.colour));
        }
    }

    std::string levelAfter(bool right) override {
        const int step = steps_.note(right);
        if (!adaptive_) return {};
        outcome_.level = std::clamp(outcome_.level + step, 1, 9);
        return std::to_string(outcome_.level);
    }

    std::string promptSound() const override { return session().settings.file(formats::Path::Programs, "prompt.wav"); }

    Outcome& outcome_;
    const bool adaptive_;
    Figure figure_;
    ChangeSteps steps_;
};

}  // namespace

Outcome playFigures(runtime::Session& session, const Parameters& parameters) {
    Outcome outcome;
    FigureForm form(session, parameters, outcome);
    outcome.tally = form.play();
    return outcome;
}

}  // namespace alike
