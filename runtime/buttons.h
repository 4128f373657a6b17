#pragma once

#include <string_view>

#include "platform/controls.h"
#include "runtime/exercise_form.h"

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

/// Presses a button on an exercise form when the key of its caption's first letter goes down, unless the button is
/// hidden or disabled or the key an auto-repeat. It takes that key from the form.
class CaptionKey : public FormPart {
public:
    /// With `focuses`, the button takes the focus before it is clicked.
    CaptionKey(ExerciseForm& form, platform::Control& button, bool focuses = false);

private:
    bool takeKey(platform::KeyEvent& key) override;

    platform::Control& button_;
    bool focuses_;
};

/// Paints the small button with a cross.
void drawCancelButton(platform::Canvas& canvas, platform::Rect bounds);

}  // namespace runtime
