#pragma once

#include <string_view>

#include "ddraw/framework/draw_surface.h"
#include "platform/form.h"

namespace ddraw {

/// The colour that is transparent in the exercises' bitmaps.
inline constexpr platform::Colour keyColour{128, 0, 128};

/// The play area of a window, and the maker of surfaces that fit it.
///
/// There is no separate back buffer: the window shows its drawing only between handlers and in ShowFrame, so a frame
/// is composed on front() unseen, and what is drawn there while no frames run simply stays.
class DisplayDevice {
public:
    /// The design grid as large as the screen allows, between black borders.
    static DisplayDevice OpenFullScreen(platform::Form& window, platform::Colour background);
    /// The design grid as large as `playArea` allows, in its middle; black all around.
    static DisplayDevice OpenFullScreen(platform::Form& window, platform::Rect playArea, platform::Colour background);
    /// The design grid stretched to `area` of the window, which is all in the background colour.
    static DisplayDevice OpenWindowed(platform::Form& window, platform::Rect area, platform::Colour background);

    DrawSurface& front() { return front_; }
    const Viewport& view() const { return front_.view(); }

    DrawSurface NewSurface(platform::Size size, platform::Colour background) const;
    /// Just large enough for the text.
    DrawSurface NewTextSurface(const platform::Font& font, std::string_view text, platform::Colour colour,
                               platform::Colour background) const;
    /// A bitmap file stretched to `size`, with keyColour transparent. Throws DisplayFailure.
    DrawSurface DDLoadBitmap(const std::string& path, platform::Size size) const;

    /// Shows the front surface and waits for the next frame's turn. All motion takes its pace from this.
    void ShowFrame();
    /// Shows a bitmap stretched over the play area as a frame.
    void ShowBitmapFrame(const platform::Canvas& bitmap);

private:
    DisplayDevice(platform::Form& window, const Viewport& view, platform::Colour background);

    DrawSurface front_;
};

}  // namespace ddraw
