#include "base/path.h"
#include "base/text.h"
#include "exercises/6reveal/forms.h"
#include "exercises/6reveal/pictures.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/errors.h"
#include "runtime/run/mp3_player.h"
#include "runtime/run/palette.h"

namespace reveal {
namespace {

using platform::Alignment;

/// The items one after the other, each with its first name; they go on by themselves after the alternative's seconds,
/// or by the continue label, and in sound mode only by the continue label.
class DemoForm : public runtime::ExerciseForm {
public:
    DemoForm(runtime::Session& session, const Material& material)
        : ExerciseForm(session, {.place = "Demo:load", .continueBounds = {550, 415, 60, 30}}),
          material_(material),
          sounds_(material.parameters.has(Mode::Sounds)) {
        end_.onClick = [this] { finish(); };
        const bool counter = session.has(formats::RunMode::ShowTaskNumber);
        counter_.setVisible(counter);
        name_.setVisible(counter);
    }

    double seconds() const { return seconds_; }

private:
    void onActivate() override {
        start_ = platform::now();
        next();
    }

    void onContinue() override { next(); }

    void onKey(platform::KeyEvent& key) override {
        if (!end_.visible()) return;
        const std::string caption = base::upper(session().texts.endDemoCaption);
        if (key.code == platform::key::escape ||
            (!caption.empty() && key.code == static_cast<unsigned char>(caption[0])))
            finish();
    }

    void next() {
        clock_.stop();
        player_.rewindMp3();
        if (++shown_ > static_cast<int>(material_.items.size())) return finish();
        const Item& item = material_.items[shown_ - 1];
        const std::string path = session().file(formats::Path::Bitmaps, item.picture);
        const runtime::Place place(session(), "Demo:demoNextPicture", path);
        runtime::checkFile(session(), path);
        wipe(colour(runtime::Palette::background));
        counter_.setText("demo " + std::to_string(shown_) + " / " + std::to_string(material_.items.size()));
        name_.setText(item.names.empty() ? "" : item.names[0]);
        drawPicture(*this, path, material_.parameters);
        offerContinue();
        if (!sounds_) {
            shownAt_ = platform::now();
            clock_.start(1000);
            return;
        }
        const std::string sound = soundPath(session(), item);
        try {
            runtime::checkFile(session(), sound, "Demo:DemoNextPicture");
        } catch (const std::exception& missing) {
            // The picture stays until the client goes on.
            return runtime::reportError(session(), missing);
        }
        startSound(player_, sound);
    }

    void finish() {
        if (finished_) return;
        finished_ = true;
        clock_.stop();
        player_.rewindMp3();
        for (platform::Control* control : std::initializer_list<platform::Control*>{&end_, &counter_, &name_})
            control->hide();
        continueLabel().hide();
        wipe(colour(runtime::Palette::background));
        closing_.show();
        seconds_ = platform::now() - start_;
        closeTimer_.startOnce(2000);
    }

    const Material& material_;
    const bool sounds_;
    runtime::Mp3Player player_;
    int shown_ = 0;
    double start_ = 0;
    double shownAt_ = 0;
    double seconds_ = 0;
    bool finished_ = false;

    platform::Label end_{*this, scaled({.bounds = {410, 450, 200, 25},
                                        .text = session().texts.endDemoCaption,
                                        .font = {.pointSize = 12},
                                        .align = Alignment::Centre,
                                        .border = true})};
    platform::Label counter_{*this,
                             scaled({.bounds = {30, 420, 137, 25}, .textColour = colour(runtime::Palette::text)})};
    platform::Label name_{*this, scaled({.bounds = {170, 420, 300, 33},
                                         .font = {.pointSize = 14.25},
                                         .textColour = colour(runtime::Palette::text),
                                         .align = Alignment::Centre})};
    platform::Label closing_{*this, scaled({.bounds = {0, 200, 640, 40},
                                            .text = material_.parameters.texts[Text::DemoEnd],
                                            .font = {.pointSize = 14.25},
                                            .textColour = colour(runtime::Palette::text),
                                            .align = Alignment::Centre,
                                            .visible = false})};
    platform::Timer clock_{[this] {
        if (platform::now() - shownAt_ > material_.parameters.demoSeconds) next();
    }};
    platform::Timer closeTimer_{[this] { close(); }};
};

}  // namespace

double showDemonstration(runtime::Session& session, const Material& material) {
    DemoForm form(session, material);
    form.run();
    return form.seconds();
}

}  // namespace reveal
