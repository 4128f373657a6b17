#include "exercises/6gallery/forms.h"
#include "platform/timer.h"
#include "runtime/run/palette.h"

namespace gallery {
namespace {

/// Says what comes next, and closes by itself. Only the hot key cancels it.
class Announcement : public runtime::ExerciseForm {
public:
    Announcement(runtime::Session& session, double pointSize)
        : ExerciseForm(session, {.pointSize = pointSize, .cancelBounds = {}}) {}

private:
    void onActivate() override { timer_.startOnce(3000); }

    platform::Timer timer_{[this] { close(); }};
};

}  // namespace

void announceNaming(runtime::Session& session, const Material& material, bool afterDemonstration) {
    const platform::Colour colour = session.palette[material.slots.caption];
    Announcement form(session, 14.25);
    if (afterDemonstration) form.printFitted(200, material.texts[Text::DemoOver], colour);
    form.printFitted(240, material.texts[Text::NamingBegins], colour);
    form.run();
}

void announceRecall(runtime::Session& session, const Material& material) {
    Announcement form(session, 16);
    form.printFitted(176, material.texts[Text::RecallBegins], session.palette[material.slots.ink]);
    form.run();
}

}  // namespace gallery
