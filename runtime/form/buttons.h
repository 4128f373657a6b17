#pragma once

#include <string_view>

#include "platform/controls.h"
#include "runtime/form/exercise_form.h"

namespace runtime {

/// Paints a raised or pressed push button with a centred caption.
void paintLabelButton(platform::Canvas& canvas, platform::Rect bounds, std::string_view caption,
                      const platform::Font& font, bool pressed = false);

/// A push button that never takes the focus, so that Space and Enter stay with the form. The look's text is its
/// caption.
class LabelButton : public platform::PictureBox {
public:
    LabelButton(platform::Form& form, const platform::Look& look);
};

/// When a button's key presses it.
enum class KeyPress {
    Down,
    /// On the release of the key that went down while the button could be pressed.
    Release,
};

/// Presses a button on an exercise form when its key goes down (or is released), unless the button is hidden or
/// disabled or the key an auto-repeat. It takes that key from the form and from the focused control: a key that has
/// pressed a button neither types into a text box nor presses anything else.
class ButtonKey : public FormPart {
public:
    ButtonKey(ExerciseForm& form, platform::Control& button, int code) : ButtonKey(form, button, code, false) {}

protected:
    /// Code 0 stands for the key of the caption's first letter at the time of the press. With `focuses`, the button
    /// takes the focus before it is clicked.
    ButtonKey(ExerciseForm& form, platform::Control& button, int code, bool focuses, KeyPress press = KeyPress::Down);

private:
    bool takeKey(platform::KeyEvent& key) override;
    bool takeKeyUp(platform::KeyEvent& key) override;
    bool pressesControl() const override { return true; }
    void press();

    platform::Control& button_;
    int code_;
    bool focuses_;
    KeyPress when_;
    int heldCode_ = 0;
};

/// The key of a button's caption's first letter presses it.
class CaptionKey : public ButtonKey {
public:
    /// With `focuses`, the button takes the focus before it is clicked.
    CaptionKey(ExerciseForm& form, platform::Control& button, bool focuses = false, KeyPress press = KeyPress::Down)
        : ButtonKey(form, button, 0, focuses, press) {}
};

/// Paints the small button with a cross.
void drawCancelButton(platform::Canvas& canvas, platform::Rect bounds);

}  // namespace runtime
