#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ddraw/framework/viewport.h"
#include "platform/canvas.h"

namespace ddraw {

/// Where a line of text stands in its rectangle. All but Middle keep to the top.
enum class Place { Left, Centre, Right, Middle };

/// A picture that is addressed in design units, fonts included, but held at the screen's resolution, so that text and
/// curves are sharp. Lines are as thick as a design unit.
class DrawSurface {
public:
    /// An off-screen picture of `size` design units at the scale of `view`.
    DrawSurface(const Viewport& view, platform::Size size, platform::Colour background = platform::colours::black);
    /// Draws on the part of `canvas` that `view` covers, and keeps all other drawing on it inside that part too.
    DrawSurface(platform::Canvas& canvas, const Viewport& view);

    const Viewport& view() const { return view_; }
    platform::Canvas& canvas() { return *canvas_; }
    platform::Rect bounds() const { return platform::Rect::at({}, size_); }
    bool HasSize(platform::Size size) const { return size == size_; }

    /// Pixels of this colour are left out when the surface is copied.
    void SetKeyColor(platform::Colour colour) { key_ = colour; }
    bool HasKeyColor() const { return key_.has_value(); }

    void FillAll(platform::Colour colour) { fill(bounds(), colour); }
    void fill(platform::Rect rect, platform::Colour colour);
    void Rectangle(platform::Rect rect, platform::Colour pen, platform::Colour brush);
    /// Without its end point.
    void Line(platform::Point from, platform::Point to, platform::Colour pen);
    void Polygon(const std::vector<platform::Point>& corners, platform::Colour pen, platform::Colour brush);
    void Ellipse(platform::Rect rect, platform::Colour pen, platform::Colour brush);

    double textWidth(const platform::Font& font, std::string_view text) const;
    double textHeight(const platform::Font& font) const;
    void TextAt(const platform::Font& font, std::string_view text, platform::PointF at, platform::Colour colour);
    void TextOpaque(const platform::Font& font, std::string_view text, platform::PointF at, platform::Colour colour,
                    platform::Colour background);
    /// Cut off at the edges of `clip`.
    void TextExt(const platform::Font& font, std::string_view text, platform::PointF at, platform::Rect clip,
                 platform::Colour colour);
    void TextInRect(const platform::Font& font, std::string_view text, platform::Rect rect, platform::Colour colour,
                    Place place = Place::Left);
    /// Centred between the left edge and `width`.
    void TextOutCentred(const platform::Font& font, std::string_view text, int width, int y, platform::Colour colour);

    /// Copies all or a part of a surface of the same scale. A position between design units gives smoother motion.
    void BlitDrawSurface(const DrawSurface& source, platform::PointF at);
    void BlitDrawSurface(const DrawSurface& source, platform::Rect part, platform::PointF at);
    /// Stretches `part` of the source so that it fills `to`.
    void BlitSurface(const DrawSurface& source, platform::Rect part, platform::Rect to);

    /// Stretches a part of the bitmap (without one, all of it) over the surface. Nothing is smoothed, which would leave
    /// fringes of the key colour.
    void PaintBitmap(const platform::Canvas& bitmap, std::optional<platform::Rect> part = {});
    /// False, and no change, if the file is no picture.
    [[nodiscard]] bool PaintBitmapFile(std::string_view path);

private:
    int penWidth() const;

    std::unique_ptr<platform::Canvas> owned_;
    platform::Canvas* canvas_;
    Viewport view_;
    platform::Size size_;
    std::optional<platform::Colour> key_;
};

}  // namespace ddraw
