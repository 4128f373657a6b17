#include <algorithm>

#include "exercises/6bearing/compass_form.h"
#include "exercises/6bearing/forms.h"
#include "runtime/form/auto_repeat.h"
#include "runtime/form/buttons.h"

namespace bearing {
namespace {

constexpr int clockwise = -1;
constexpr int counterClockwise = 1;
constexpr double repeatMilliseconds = 100;
constexpr int smallestRepeatedStep = 9;

class SetForm : public CompassForm {
public:
    SetForm(runtime::Session& session, const Parameters& parameters, Rules& rules)
        : CompassForm(session, parameters,
                      {.place = "formstellkompass",
                       .continueBounds = {488, 422, 100, 25},
                       .feedbackTop = 416,
                       .ok = {.bounds = runtime::DesignRect{450, 320, 150, 33}, .pointSize = 12, .enterPresses = true},
                       .autoRepeats = true}),
          rules_(rules) {
        okButton().onClick = [this] { judge(); };
    }

private:
    void presentTask() override {
        task_ = rules_.nextSetTask();
        showTitle(Text::SetTitle);
        showWord(parameters().directionWords()[task_.word]);
        showCompass(task_, [this] {
            showButtons(true);
            startAnswer();
        });
    }

    void showWord(const std::string& word) {
        // The box reaches half the word's width on the screen beyond each side of its design place.
        const platform::PointF halfWidth{platform::textWidth(font(), word) / 2.0, 0};
        canvas().box(sketch().at({270, 50}) - halfWidth, sketch().at({290, 90}) + halfWidth, colour(Slot::Pointer));
        printCentred({280, 55}, word, colour(Slot::Title));
    }

    void showButtons(bool visible) {
        for (runtime::LabelButton* button : {&back_, &forward_}) button->setVisible(visible);
    }

    void onKey(platform::KeyEvent& key) override {
        namespace code = platform::key;
        if (key.code == code::left || key.code == code::down) stepPointer(counterClockwise);
        if (key.code == code::right || key.code == code::up) stepPointer(clockwise);
    }

    void stepPointer(int sense) {
        int step = parameters().stepDegrees;
        if (backRepeat_.repeating() || forwardRepeat_.repeating()) step = std::max(step, smallestRepeatedStep);
        drawPointer(task_.pointerAngle, Slot::Background);
        task_.pointerAngle = normalised(task_.pointerAngle + sense * step);
        drawPointer(task_.pointerAngle, Slot::Pointer);
    }

    void judge() {
        backRepeat_.stop();
        forwardRepeat_.stop();
        showButtons(false);
        const int correctAngle = task_.angleOfWord(task_.word);
        const int error = angleError(correctAngle, task_.pointerAngle);
        if (error > 0) drawPointer(correctAngle, Slot::Solution);
        feedback(error);
    }

    platform::Look button(runtime::DesignRect bounds, const char* caption) const {
        return scaled({.bounds = bounds, .text = caption, .font = {.pointSize = 12}, .visible = false});
    }

    Rules& rules_;
    Task task_;
    runtime::LabelButton back_{*this, button({450, 264, 70, 33}, "<<")};
    runtime::LabelButton forward_{*this, button({530, 264, 70, 33}, ">>")};
    runtime::AutoRepeat backRepeat_{back_, repeatMilliseconds, [this] { stepPointer(counterClockwise); }};
    runtime::AutoRepeat forwardRepeat_{forward_, repeatMilliseconds, [this] { stepPointer(clockwise); }};
};

}  // namespace

runtime::Tally playSetting(runtime::Session& session, const Parameters& parameters, Rules& rules) {
    return SetForm(session, parameters, rules).play();
}

}  // namespace bearing
