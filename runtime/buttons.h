#pragma once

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
};

/// Paints the small button with a cross.
void drawCancelButton(platform::Canvas& canvas, platform::Rect bounds);

}  // namespace runtime
