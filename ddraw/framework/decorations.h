#pragma once

#include <string_view>

#include "ddraw/framework/draw_surface.h"

// Drawn buttons and the logo, which give the full-screen programs the look of the other exercises.

namespace ddraw {

/// A raised face; its dark edge lies just outside `rect`, below and to the right.
void DrawButtonFace(DrawSurface& surface, platform::Rect rect);
void DrawTextButton(DrawSurface& surface, platform::Rect rect, std::string_view caption, const platform::Font& font);

/// A line with a head of `headSize` at `tip`. It must be level or upright.
void drawArrow(DrawSurface& surface, platform::Point tail, platform::Point tip, int headSize, platform::Colour pen);

/// The scale of 13 speed levels, whose ticks are speedTickSpacing apart.
inline constexpr int speedTickSpacing = 8;
inline constexpr platform::Size speedScaleSize{112, 32};
void DrawSpeedScale(DrawSurface& surface, platform::Point corner, int speedLevel, platform::Colour pen,
                    platform::Colour background);

/// The icon of the full-screen exercises: a ball above a paddle.
platform::Canvas dxicon();

/// The suite's name in outline letters at the top right.
void DrawLogo(DrawSurface& surface);

}  // namespace ddraw
