#include <utility>

#include "exercises/6hue/forms.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/choice_list.h"
#include "runtime/run/feedback.h"

namespace hue {
namespace {

constexpr double fieldsLeft = 210;
constexpr double fieldsTop = 100;
constexpr double fieldWidth = 220;
constexpr double fieldHeight = 22;
constexpr double fieldGap = 8;
constexpr double fieldPitch = 2 * fieldGap + fieldHeight;

/// Bars of colour, a pause, and the same column with one field changed: the client marks that field.
class MemoryForm : public runtime::TaskForm {
public:
    MemoryForm(runtime::Session& session, const Alternative& alternative, const MemoryParameters& parameters)
        : TaskForm(session,
                   {.form = {.place = "MTyp: newTask", .continueBounds = {280, 420, 80, 30}},
                    .taskNumber = {.bounds = {550, 2, 60, 33}, .pointSize = 12, .slot = static_cast<int>(Slot::Text)},
                    .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{260, 420, 120, 33}, .pointSize = 14},
                    .firstHalf = runtime::FirstHalf::RoundedDown}),
          alternative_(alternative),
          parameters_(parameters),
          draw_(session.random) {
        okButton().onClick = [this] { list_.choose(); };
    }

private:
    int colours() const { return static_cast<int>(parameters_.colours.size()); }
    double fieldTop(int field) const { return fieldsTop + fieldPitch * field; }

    void fillField(int field, int slot) {
        sketch().fillBox({fieldsLeft, fieldTop(field)}, {fieldsLeft + fieldWidth, fieldTop(field) + fieldHeight},
                         colour(slot));
    }

    void presentTask() override {
        const int count = colours();
        std::vector<int> order(count + 1);
        for (int i = 1; i <= count; ++i) {
            order[i] = i;
            std::swap(order[session().random.between(1, i)], order[i]);
        }
        const int shown = count - 1;
        target_ = draw_.next(shown) - 1;

        wipe();
        printCentred({320, 48}, alternative_.texts[Text::MemoryScreen], colour(Slot::Text), scale().font(18));
        for (int field = 0; field < shown; ++field)
            fillField(field, field == target_ ? order[count] : order[field + 1]);
        order_ = std::move(order);
        steps_
            .then(parameters_.showSeconds,
                  [this] {
                      wipe();
                      printCentred({320, 192}, alternative_.texts[Text::PauseScreen], colour(Slot::Text),
                                   scale().font(18));
                  })
            .then(parameters_.pauseSeconds, [this] { ask(); });
        steps_.start();
    }

    /// The column again, with every field in its first colour, and the list in which the client marks one.
    void ask() {
        const int shown = colours() - 1;
        wipe();
        printCentred({320, 48}, question(alternative_.texts[parameters_.instruction]), colour(Slot::Text),
                     scale().font(18));
        for (int field = 0; field < shown; ++field) fillField(field, order_[field + 1]);
        list_.preselect(0);
        list_.open(std::vector<std::string>(shown), {.left = 320,
                                                     .centred = true,
                                                     .width = fieldWidth + 2 * fieldGap,
                                                     .top = fieldsTop - fieldGap,
                                                     .rowHeight = fieldPitch,
                                                     .frameColour = colour(Slot::Text)});
        startAnswer();
    }

    void judge(int field) {
        const bool right = field == target_;
        if (!right) list_.pointFromRight(target_, colour(Slot::Text));
        const double seconds = answer({.right = right});
        showVerdict(*this, alternative_, right, seconds, {.linePoints = 18});
    }

    const Alternative& alternative_;
    const MemoryParameters& parameters_;
    ColourDraw draw_;
    int target_ = 0;
    /// The colours of the task in the order drawn; the changed field shows the last one.
    std::vector<int> order_;
    /// Shows the column and the pause screen before the question; no answer is awaited until it is asked.
    runtime::TimedSteps steps_;
    runtime::ChoiceList list_{*this, [this](int field) { judge(field); }};
};

}  // namespace

runtime::Tally playMemory(runtime::Session& session, const Alternative& alternative,
                          const MemoryParameters& parameters) {
    return MemoryForm(session, alternative, parameters).play();
}

}  // namespace hue
