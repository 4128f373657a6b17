#include "ddraw/framework/play_window.h"

#include "runtime/run/keys.h"

namespace ddraw {

platform::Look continueLook(const runtime::Session& session, const Viewport& view, platform::Rect bounds,
                            double points) {
    return {.bounds = view.map(bounds),
            .text = session.texts.continueCaption,
            .font = view.scale({.pointSize = points}),
            .backColour = platform::colours::buttonFace,
            .align = platform::Alignment::Centre,
            .middle = true,
            .border = true,
            .visible = false};
}

PlayWindow::PlayWindow(runtime::Session& session, const PlayLook& look)
    : FrameWindow(look.background, session.scale.playArea(), look.windowed),
      session_(session),
      continueLabel_(*this, continueLook(session, view(), look.continueLabel, look.continuePoints)),
      cancelButton_(*this, {.bounds = view().map(runtime::cancelButtonBounds), .visible = false}) {
    continueLabel_.onClick = [this] { proceed(); };
    cancelButton_.onClick = [this] { cancel(); };
}

void PlayWindow::proceed() {
    continueLabel_.hide();
    onContinue();
}

void PlayWindow::offerCancel() {
    if (session_.has(formats::General::CancelButton)) cancelButton_.show();
}

void PlayWindow::onKeyDown(platform::KeyEvent& key) {
    if (runtime::isCancelKey(session_.settings, key)) cancel();
    // Some keyboards give Ctrl and Alt together for characters of the third level.
    if (key.held.alt && !key.held.ctrl) return key.swallow();
    if (continueOffered() && ddraw::isContinueKey(session_, key)) {
        key.swallow();
        proceed();
    } else {
        onKey(key);
    }
}

void PlayWindow::onMouseDown(const platform::MouseEvent& mouse) {
    if (mouse.button != platform::MouseButton::Left) return;
    onPress(view().toDesign(mouse.position).rounded());
}

}  // namespace ddraw
