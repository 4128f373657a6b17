#pragma once

#include "platform/canvas.h"

namespace runtime {

/// Whether the pointer arrow is drawn as an outline or filled white inside it.
enum class ArrowFill { Outline, White };

/// Draws the pointer arrow with its tip at `tip`, in screen pixels: it marks where the client clicked or which button
/// was used. 11 pixels wide and 20 high at every screen size, like the pointer it imitates.
void MausCursor(platform::Canvas& canvas, platform::Point tip, platform::Colour colour,
                ArrowFill fill = ArrowFill::Outline);

}  // namespace runtime
