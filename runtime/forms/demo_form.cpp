#include "runtime/forms/demo_form.h"

#include "platform/application.h"
#include "platform/clock.h"

namespace runtime {
namespace {

DesignLook withText(DesignLook look, std::string text) {
    look.text = std::move(text);
    return look;
}

}  // namespace

DemoForm::DemoForm(Session& session, const DemoLayout& layout)
    : ExerciseForm(session, {.place = layout.place, .pointSize = layout.pointSize}),
      layout_(layout),
      start_(platform::now()),
      seconds_(*this, scaled(layout.seconds)),
      closing_(*this, scaled({.bounds = {0, static_cast<int>(layout.closingTop), 640, 33},
                              .text = layout.closingText,
                              .textColour = layout.seconds.textColour,
                              .align = platform::Alignment::Centre,
                              .visible = false})),
      forward_(*this, scaled(withText(layout.forward, layout.forwardCaption.empty() ? session.texts.pageForwardCaption
                                                                                    : layout.forwardCaption))),
      back_(*this, scaled(withText(layout.back, session.texts.pageBackCaption))),
      leave_(*this, scaled(withText(layout.end, session.texts.endDemoCaption))) {
    forward_.onClick = [this] { turn(1); };
    back_.onClick = [this] { turn(-1); };
    leave_.onClick = [this] { finish(); };
    leave_.clickedByEscape = true;
    timer_.start(1000);
}

double DemoForm::elapsed() const {
    return (end_ >= 0 ? end_ : platform::now()) - start_;
}

void DemoForm::turn(int direction) {
    turnPage(direction);
    drawPage();
    watchClock();
}

void DemoForm::watchClock() {
    const double seconds = elapsed();
    timeIsUp_ = layout_.limit > 0 && (layout_.endAtLimit ? seconds >= layout_.limit : seconds > layout_.limit);
    if (timeIsUp_) return finish();
    seconds_.setText(secondsText(seconds));
}

void DemoForm::finish() {
    if (layout_.closingText.empty()) return close();
    // The clock stops first, so that neither a tick nor a key during the pause can end the demonstration again.
    if (end_ >= 0) return;
    timer_.stop();
    end_ = platform::now();
    for (platform::Control* control :
         {static_cast<platform::Control*>(&seconds_), static_cast<platform::Control*>(&forward_),
          static_cast<platform::Control*>(&back_), static_cast<platform::Control*>(&leave_)})
        control->hide();
    wipe();
    closing_.show();
    closingSteps_.then(layout_.closingSeconds, [this] { close(); }).start();
}

}  // namespace runtime
