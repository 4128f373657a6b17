// The free clock: a full dial whose hands the client moves, with the time read out beside it in 12 and 24 hours.

#include "base/number.h"
#include "exercises/6clock/clock_face.h"
#include "exercises/6clock/forms.h"
#include "exercises/6clock/rules.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/results.h"

namespace clocks {
namespace {

/// The event line of the result: a demonstration, with a number that says which.
constexpr int demonstrationNumber = 12;

class DemoForm : public runtime::ExerciseForm {
public:
    DemoForm(runtime::Session& session, const Parameters& parameters)
        : ExerciseForm(session, {.place = "formzeiguhr"}),
          parameters_(demoParameters(parameters)),
          face_(*this, parameters_),
          steppers_(*this, [this](int minutes) { step(minutes); }) {
        ok_.onClick = [this] { finish(); };
        // A draw that only moves the random sequence on, so that the shown time is the same as it always was.
        session.random.unit();
        const float draw = static_cast<float>(session.random.unit());
        hands_ = base::toInt(static_cast<float>(parameters_.rangeHigh - parameters_.rangeLow) * draw +
                             static_cast<float>(parameters_.rangeLow + halfDay));
    }

private:
    static Parameters demoParameters(const Parameters& parameters) {
        Parameters shown = parameters;
        shown.helpAllowed = false;
        shown.startLevel = runtime::ClockDial::fullFace;
        return shown;
    }

    void onActivate() override {
        wipe();
        face_.drawFace(parameters_.startLevel);
        face_.drawHands(hands_);
        face_.printHint(keyHint(parameters_, true) + " " + parameters_.texts[Text::ConfirmHint]);
        sketch().box({480, 174}, {static_cast<double>(parameters_.digitalBoxRight), 220}, colour(Slot::Hands));
        showReadouts();
        steppers_.setVisible(true);
    }

    void onKey(platform::KeyEvent& key) override {
        namespace code = platform::key;
        if (key.code == code::enter || key.code == code::escape) return finish();
        if (key.code == code::up) step(60);
        if (key.code == code::down) step(-60);
        if (key.code == code::left) step(-steppers_.minutes(1));
        if (key.code == code::right) step(steppers_.minutes(1));
    }

    void step(int minutes) {
        hands_ = stepped(hands_, minutes);
        face_.drawHands(hands_);
        showReadouts();
    }

    void showReadouts() {
        const double right = parameters_.digitalBoxRight;
        sketch().fillBox({481, 175}, {right - 1, 219}, colour(Slot::Background));
        sketch().fillBox({481, 221}, {right - 1, 265}, colour(Slot::Background));
        const int hour = hands_ % halfDay / 60;
        const std::string& pattern = parameters_.texts[Text::TimePattern];
        const bool zero = parameters_.has(Mode::LeadingZero);
        // Hours below 10 get a blank more, so that the digits of both readouts stand in line.
        printAt({490, 192}, (hour < 10 ? " " : "") + timeText(pattern, hour, hands_ % 60, zero) + " ",
                colour(Slot::Text));
        printAt({490, 224}, timeText(pattern, hour + 12, hands_ % 60, zero) + " ", colour(Slot::Text));
    }

    void finish() {
        runtime::writeDemoOnlyResult(session(), {.number = demonstrationNumber, .always = true});
        close();
    }

    Parameters parameters_;
    ClockFace face_;
    Steppers steppers_;
    int hands_ = 0;
    runtime::LabelButton ok_{*this, scaled({.bounds = {480, 400, 50, 30},
                                            .text = "OK",
                                            .font = {.pointSize = 15.75},
                                            .textColour = colour(Slot::Text),
                                            .align = platform::Alignment::Centre,
                                            .middle = true,
                                            .border = true})};
};

}  // namespace

void showDemonstration(runtime::Session& session, const Parameters& parameters) {
    DemoForm(session, parameters).run();
}

}  // namespace clocks
