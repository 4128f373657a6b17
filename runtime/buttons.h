#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"

namespace runtime {

/// Paints a raised or pressed push button with a centred caption.
void paintLabelButton(platform::Canvas& canvas, platform::Rect bounds, std::string_view caption,
                      const platform::Font& font, bool pressed = false);

/// A push button that never takes the focus, so that Space and Enter stay with the form. The look's text is its
/// caption.
class LabelButton : public platform::PictureBox {
public:
    LabelButton(platform::Form& form, const platform::Look& look);

    void setCaption(std::string caption);
    void setPressed(bool pressed);
    bool pressed() const { return pressed_; }
    /// Needed after a change of size or font.
    void repaint();

private:
    bool pressed_ = false;
};

/// Paints the small button with a cross.
void drawCancelButton(platform::Canvas& canvas, platform::Rect bounds);

/// `font`, made smaller where needed so that `text` is no wider than `width`.
platform::Font fittedFont(platform::Font font, std::string_view text, int width);

}  // namespace runtime
