#include <functional>

#include "exercises/6tone/forms.h"
#include "exercises/6tone/scale_rows.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "runtime/form/buttons.h"
#include "runtime/form/fitting.h"
#include "runtime/form/timed_steps.h"
#include "runtime/run/require.h"

namespace tone {
namespace {

constexpr double afterReference = 0.01;
constexpr double afterNote = 1;
constexpr double testCaptionSeconds = 3;

/// Before the test: the scale is played once, each note after the reference, while its rows light up.
class DemoForm : public runtime::ExerciseForm {
public:
    DemoForm(runtime::Session& session, const Parameters& parameters, const Offers& offers)
        : ExerciseForm(session, {.place = "Demo:load"}),
          parameters_(parameters),
          rows_(*this, parameters),
          comment_(*this, text({20, 400, 600, 33}, parameters.texts[Text::DemoComment], Slot::Solution)),
          escHint_(*this, text({120, 440, 400, 33}, parameters.texts[Text::EscHint], Slot::Heading, 14.25)),
          testCaption_(*this, text({0, 200, 640, 33}, parameters.texts[Text::TestCaption], Slot::Solution)),
          esc_(*this, buttonLook({530, 430, 80, 33}, "ESC", 20.25)) {
        for (platform::Label* label : {&comment_, &escHint_, &testCaption_}) {
            runtime::setFittedText(*label, label->text(), label->font());
        }
        testCaption_.hide();
        esc_.setVisible(offers.escButton);
        esc_.onClick = [this] { running_ = false; };
    }

    double seconds() const { return seconds_; }

private:
    platform::Look text(runtime::DesignRect bounds, const std::string& caption, Slot slot, double points = 12) const {
        return scaled({.bounds = bounds,
                       .text = caption,
                       .font = {.pointSize = points},
                       .textColour = colour(slot),
                       .align = platform::Alignment::Centre});
    }

    void onActivate() override {
        start_ = platform::now();
        playRow(2);
        steps_.start();
    }

    /// The reference lights row 1 while it sounds, then the row's note lights its row; a second's pause follows. An
    /// Esc takes effect between these steps, so a note that sounds is heard to its end.
    void playRow(int row) {
        if (!running_ || row > parameters_.rowCount()) return endOfDemo();
        rows_.colour(1, Slot::Solution);
        play(referenceSound, "Demo:activate", [this, row] {
            steps_.then(afterReference, [this, row] {
                if (!running_) return endOfDemo();
                const runtime::Place place(session(), "Demo:activate");
                const std::string note = parameters_.row(row).soundFile();
                rows_.colour(1, Slot::Row);
                rows_.colour(row, Slot::Solution);
                play(note, "demo:activate", [this, row] {
                    if (!running_) return endOfDemo();
                    rows_.colour(row, Slot::Row);
                    steps_.then(afterNote, [this, row] { playRow(row + 1); });
                });
            });
        });
    }

    /// Starts a sound and goes on with `next` once it is over.
    void play(std::string_view file, std::string_view place, std::function<void()> next) {
        const runtime::Place here(session(), "Demo:activate");
        const std::string path = session().settings.sharedSound(file);
        runtime::checkFile(session(), path, place);
        platform::playSound(path);
        steps_.untilSoundEnds().then(0, std::move(next));
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::escape) running_ = false;
    }

    void endOfDemo() {
        running_ = false;
        seconds_ = platform::now() - start_;
        platform::stopSound();
        rows_.hide();
        comment_.hide();
        escHint_.hide();
        esc_.hide();
        testCaption_.show();
        steps_.then(testCaptionSeconds, [this] { close(); });
    }

    const Parameters& parameters_;
    ScaleRows rows_;
    platform::Label comment_;
    platform::Label escHint_;
    platform::Label testCaption_;
    runtime::LabelButton esc_;
    bool running_ = true;
    double start_ = 0;
    double seconds_ = 0;
    runtime::TimedSteps steps_;
};

}  // namespace

double playDemonstration(runtime::Session& session, const Parameters& parameters, const Offers& offers) {
    DemoForm form(session, parameters, offers);
    form.run();
    return form.seconds();
}

}  // namespace tone
