#include "base/text.h"
#include "exercises/6hue/forms.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "runtime/form/exercise_form.h"

namespace hue {
namespace {

/// Each colour of the run as a bar with its word beside it, until the client goes on or its seconds have passed.
class DemoForm : public TimedDemo {
public:
    DemoForm(runtime::Session& session, const Alternative& alternative, const SelectionParameters& parameters)
        : TimedDemo(session, {.place = "DemoSTyp", .continueBounds = {280, 420, 80, 30}}),
          alternative_(alternative),
          parameters_(parameters) {}

private:
    void onActivate() override {
        wipe();
        const platform::Font titleFont = scale().font(18);
        printCentred({320, 30}, alternative_.texts[Text::DemoTitle], colour(Slot::Text), titleFont);
        printCentred({320, 60}, alternative_.texts[Text::DemoSubtitle], colour(Slot::Text), titleFont);
        const platform::Font wordFont = scale().font(20);
        for (int colour = 1; colour <= static_cast<int>(parameters_.colours.size()); ++colour) {
            const double top = 100 + 30 * colour;
            sketch().fillBox({160, top}, {320, top + 22}, this->colour(colour));
            sketch().text({320, top - 4}, "    " + base::trim(parameters_.colours[colour - 1].word), wordFont,
                          this->colour(colour));
        }
        offerTimedContinue(parameters_.demoSeconds);
    }

    const Alternative& alternative_;
    const SelectionParameters& parameters_;
};

}  // namespace

void TimedDemo::offerTimedContinue(double seconds) {
    offerContinue();
    seconds_ = seconds;
    if (seconds_ > 0) {
        shownAt_ = platform::now();
        timer_.start(1000);
    }
}

void TimedDemo::onContinue() {
    timer_.stop();
    close();
}

void TimedDemo::tick() {
    if (platform::now() - shownAt_ > static_cast<float>(seconds_)) onContinue();
}

void showSelectionDemo(runtime::Session& session, const Alternative& alternative,
                       const SelectionParameters& parameters) {
    DemoForm(session, alternative, parameters).run();
}

}  // namespace hue
