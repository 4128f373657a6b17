#pragma once

#include "ddraw/framework/frame_window.h"
#include "ddraw/framework/session.h"
#include "platform/controls.h"
#include "runtime/form/exercise_form.h"

namespace ddraw {

/// How a program's play window is set up; positions and fonts are in design units.
struct PlayLook {
    platform::Colour background;
    platform::Rect continueLabel;
    double continuePoints = 15;
    /// The design grid stretched over the whole play area, rather than at 4:3 in its middle.
    bool windowed = false;
};

/// The window in which an exercise is played. It has the continue label and handles the continue and cancel keys; the
/// run starts in onActivate.
class PlayWindow : public FrameWindow {
public:
    PlayWindow(runtime::Session& session, const PlayLook& look);

protected:
    /// The tasks ended so far, for the result or the cancel record.
    virtual formats::TaskCountRecord progress() const = 0;
    /// The continue label was used; it has been hidden again.
    virtual void onContinue() = 0;
    /// Any key but those two.
    virtual void onKey(platform::KeyEvent&) {}
    /// A press of the left mouse button outside the controls, in design units.
    virtual void onPress(platform::Point) {}

    void offerContinue() { continueLabel_.show(); }
    bool continueOffered() const { return continueLabel_.visible(); }
    void proceed();
    /// Shows the cancel button from now on, if the settings ask for it.
    void offerCancel();
    [[noreturn]] void cancel() const { ddraw::writerdatcancel(session_, progress()); }

    runtime::Session& session_;

private:
    void onKeyDown(platform::KeyEvent& key) final;
    void onMouseDown(const platform::MouseEvent& mouse) final;
    void onDoubleClick(const platform::MouseEvent& mouse) final { onMouseDown(mouse); }

    platform::Label continueLabel_;
    runtime::CancelButton cancelButton_;
};

/// The continue label of both windows, hidden at first.
platform::Look continueLook(const runtime::Session& session, const Viewport& view, platform::Rect bounds,
                            double points);

}  // namespace ddraw
