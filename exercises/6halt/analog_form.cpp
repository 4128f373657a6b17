#include <array>
#include <cmath>
#include <string>

#include "base/number.h"
#include "exercises/6halt/clock_form.h"
#include "exercises/6halt/forms.h"
#include "runtime/dials/clock_dial.h"
#include "runtime/form/timed_steps.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace halt {
namespace {

/// The dial names the fifth positions by their numbers.
const std::array<std::string, 12>& positionLabels() {
    static const std::array<std::string, 12> labels = [] {
        std::array<std::string, 12> numbers;
        for (int hour = 1; hour <= 12; ++hour) numbers[hour - 1] = base::numberText(5 * hour);
        return numbers;
    }();
    return labels;
}

/// Before the hand starts.
constexpr double pauseSeconds = 2;

/// A hand goes round a dial from the top, a position a step; the client stops it at the position named.
class AnalogForm : public ClockForm {
public:
    AnalogForm(runtime::Session& session, const Parameters& parameters)
        : ClockForm(session, parameters, "formstoa", 12, {0, 370, 640, 33}),
          dial_(session.scale),
          dialFont_{.pointSize = session.scale.scaleX(12)},
          feedback_(*this, scaled({.bounds = {0, 400, 640, 33},
                                   .font = {.pointSize = 15.75},
                                   .textColour = colour(Slot::Feedback),
                                   .align = platform::Alignment::Centre,
                                   .visible = false})) {}

private:
    void presentTask() override {
        instruction().hide();
        feedback_.hide();
        wipe();
        const Parameters& p = parameters();
        const float draw = static_cast<float>(session().random.unit());
        target_ = base::toInt16(static_cast<float>(p.minTarget) + static_cast<float>(p.maxTarget - p.minTarget) * draw);
        instruction().setText(p.texts[Text::Instruction] + " " + base::str(target_) + "!");
        instruction().show();
        dial_.drawFace(canvas(), p.has(Option::TwelveNumbers) ? runtime::ClockDial::fullFace : 4, dialFont_,
                       positionLabels(), {colour(Slot::Face), colour(Slot::Rim), colour(Slot::Text)});
        position_ = 0;
        dial_.drawHand(canvas(), position_, colour(Slot::Hand));
        // A stop in this pause finds the clock standing, and does nothing.
        pause_.then(pauseSeconds, [this] {
            if (parameters().has(Option::StartSignal)) runtime::playBang(session());
            // The first step comes at once, so the hand stands at position 1 at the signal.
            startClock(parameters().stepSeconds * 1000);
        });
        pause_.start();
    }

    void onTick() override {
        if (position_ >= runtime::ClockDial::positions) return stopClock();
        if (!clockRunning()) return;
        dial_.drawHand(canvas(), position_, colour(Slot::Face));
        ++position_;
        dial_.drawHand(canvas(), position_, colour(Slot::Hand));
    }

    void score() override {
        const int error = position_ - target_;
        std::string line = runtime::fillIn(parameters().texts[Text::AnalogFeedback], base::str(error)) + " ";
        if (continuesByItself()) line += session().texts.waitText;
        feedback_.setText(line);
        feedback_.show();
        book(error);
    }

    runtime::ClockDial dial_;
    platform::Font dialFont_;
    platform::Label feedback_;
    int target_ = 0;
    int position_ = 0;
    runtime::TimedSteps pause_;
};

}  // namespace

Errors playAnalog(runtime::Session& session, const Parameters& parameters) {
    return ClockForm::playTasks<AnalogForm>(session, parameters);
}

}  // namespace halt
