#include "exercises/6gallery/forms.h"
#include "exercises/6gallery/score.h"
#include "runtime/forms/pause.h"
#include "runtime/run/palette.h"

namespace gallery {
namespace {

runtime::PauseKind pauseKind(const Parameters& parameters) {
    using enum runtime::PauseKind;
    if (parameters.has(Option::SumsInPause)) return Sums;
    return parameters.pauseMode == 1 ? Countdown : parameters.pauseMode == 2 ? Spiral : WordField;
}

}  // namespace

void presentFrames(runtime::Session& session, const Material& material) {
    runtime::showFrames(session, material.frames, material.texts[Text::RememberWords],
                        session.palette[material.slots.ink]);
}

int showPause(runtime::Session& session, const Material& material) {
    const runtime::Pause pause{.kind = pauseKind(material.parameters),
                               .seconds = material.parameters.pauseTime,
                               .text = material.texts[Text::Pause],
                               .closingText = material.texts[Text::PauseOver],
                               .ink = session.palette[material.slots.ink]};
    return runtime::showPause(session, pause);
}

int recallFrames(runtime::Session& session, const Material& material) {
    runtime::FrameRecall how{.ink = session.palette[material.slots.ink],
                             .typed = material.parameters.has(Option::TypedFrames)};
    // Frames carry no item, but take a place in a list of items.
    if (listsOfTasks(material).has(formats::ListFlag::Items)) how.item = 0;
    return runtime::recallFrames(session, material.frames, how);
}

}  // namespace gallery
