#include "base/text.h"
#include "exercises/6tap/forms.h"
#include "exercises/6tap/scene.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "runtime/form/buttons.h"
#include "runtime/form/exercise_form.h"
#include "runtime/form/timed_steps.h"

namespace tap {
namespace {

/// How long the closing text stays before the tasks.
constexpr double closingSeconds = 3;

/// Every item of the block with its target framed and its name below, in list order. A timer or the next button
/// moves on; the end button or Esc ends it early.
class DemoForm : public runtime::ExerciseForm {
public:
    DemoForm(runtime::Session& session, const Parameters& parameters, const std::vector<ListEntry>& entries)
        : ExerciseForm(session, {.place = "form2"}), parameters_(parameters), entries_(entries) {
        next_.onClick = [this] {
            timer_.start(interval());
            showNext();
        };
        end_.onClick = [this] { finish(); };
        counter_.setVisible(session.has(formats::RunMode::ShowTaskNumber));
    }

    double seconds() const { return seconds_; }

private:
    double interval() const { return parameters_.demoInterval * 1000; }

    void onActivate() override {
        start_ = platform::now();
        timer_.start(interval());
        showNext();
    }

    void showNext() {
        if (finished_) return;
        if (++shown_ > std::ssize(entries_)) return finish();
        const Item& item = entries_[shown_ - 1].item;
        picture_.paint(*this, item);
        picture_.frameTarget(*this, item);
        counter_.setText(std::to_string(shown_) + "/" + std::to_string(entries_.size()));
        name_.setText(item.name);
    }

    // Stopped before the pause, so that no tick comes back in here while the closing text stands.
    void finish() {
        timer_.stop();
        if (std::exchange(finished_, true)) return;
        for (platform::Control* control :
             std::initializer_list<platform::Control*>{&next_, &end_, &counter_, &name_, &title_}) {
            control->hide();
        }
        clear();
        closing_.show();
        seconds_ = platform::now() - start_;
        steps_.then(closingSeconds, [this] { close(); }).start();
    }

    const Parameters& parameters_;
    const std::vector<ListEntry>& entries_;
    ScenePicture picture_;
    int shown_ = 0;
    bool finished_ = false;
    double start_ = 0;
    double seconds_ = 0;
    platform::Timer timer_{[this] { showNext(); }};
    runtime::TimedSteps steps_;

    platform::Label next_{*this, scaled({.bounds = {390, 435, 90, 25},
                                         .text = session().texts.nextCaption,
                                         .textColour = colour(Slot::Ink),
                                         .align = platform::Alignment::Centre,
                                         .middle = true,
                                         .border = true})};
    platform::Label end_{*this, scaled({.bounds = {485, 435, 150, 25},
                                        .text = session().texts.endDemoCaption,
                                        .textColour = colour(Slot::Ink),
                                        .align = platform::Alignment::Centre,
                                        .middle = true,
                                        .border = true})};
    platform::Label title_{*this, scaled({.bounds = {435, 25, 200, 20},
                                          .text = parameters_.texts[Text::DemoTitle],
                                          .font = {.pointSize = 9.75},
                                          .textColour = colour(Slot::Ink),
                                          .align = platform::Alignment::Right})};
    platform::Label counter_{*this, scaled({.bounds = {535, 45, 100, 20},
                                            .font = {.pointSize = 9.75},
                                            .textColour = colour(Slot::Ink),
                                            .align = platform::Alignment::Right})};
    platform::Label name_{*this, scaled({.bounds = {0, 435, 380, 33},
                                         .font = {.pointSize = 15.75},
                                         .textColour = colour(Slot::Ink),
                                         .align = platform::Alignment::Centre})};
    platform::Label closing_{*this, scaled({.bounds = {0, 200, 640, 40},
                                            .text = parameters_.texts[Text::DemoEnd],
                                            .font = {.pointSize = 15.75},
                                            .textColour = colour(Slot::Ink),
                                            .align = platform::Alignment::Centre,
                                            .visible = false})};
    // The next key acts when it is let go, the end keys when they go down.
    runtime::CaptionKey nextKey_{*this, next_, false, runtime::KeyPress::Release};
    runtime::CaptionKey endKey_{*this, end_};
    runtime::ButtonKey escapeKey_{*this, end_, platform::key::escape};
};

}  // namespace

double showDemonstration(runtime::Session& session, const Parameters& parameters,
                         const std::vector<ListEntry>& entries) {
    DemoForm form(session, parameters, entries);
    form.run();
    return form.seconds();
}

}  // namespace tap
