#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"
#include "runtime/form/saved_pixels.h"
#include "runtime/run/scale.h"

namespace runtime {

/// Draws on a form's canvas in design units. Places and lengths along an axis scale with that axis; radii, which must
/// keep a circle round, by the smaller ratio. A pen's width is in screen pixels: Scale::pixelSize is one that grows
/// with the screen.
class Sketch {
public:
    Sketch(platform::Canvas& canvas, const Scale& scale) : canvas_(canvas), scale_(scale) {}

    /// Where a design point lies on the screen, for reading pixels back.
    platform::PointF at(DesignPoint point) const { return scale_.map(point); }
    platform::Rect area(DesignRect rect) const { return scale_.mapRect(rect); }
    /// The screen pixels from one design corner to the other, both included, for what is drawn a pixel at a time.
    platform::Rect between(DesignPoint corner, DesignPoint opposite) const { return scale_.between(corner, opposite); }

    void point(DesignPoint place, platform::Pen pen) { canvas_.point(at(place), pen); }
    void line(DesignPoint from, DesignPoint to, platform::Pen pen) { canvas_.line(at(from), at(to), pen); }
    void polyline(std::span<const DesignPoint> points, platform::Pen pen) { canvas_.polyline(mapped(points), pen); }
    void polygon(std::span<const DesignPoint> corners, platform::Pen pen, platform::Fill fill = {}) {
        canvas_.polygon(mapped(corners), pen, fill);
    }
    void polygon(std::initializer_list<DesignPoint> corners, platform::Pen pen, platform::Fill fill = {}) {
        polygon(std::span(corners.begin(), corners.size()), pen, fill);
    }
    /// Between two corners, both included.
    void box(DesignPoint corner, DesignPoint opposite, platform::Pen pen, platform::Fill fill = {}) {
        canvas_.box(at(corner), at(opposite), pen, fill);
    }
    void fillBox(DesignPoint corner, DesignPoint opposite, platform::Colour colour) {
        canvas_.fillBox(at(corner), at(opposite), colour);
    }
    /// A frame between two corners, both included, `pixels` screen pixels wide towards the inside.
    void frame(DesignPoint corner, DesignPoint opposite, platform::Colour colour, int pixels) {
        const platform::Rect outer = scale_.between(corner, opposite);
        for (int ring = 0; ring < pixels; ++ring) canvas_.frameRect(outer.grown(-ring), colour);
    }
    void frameRect(DesignRect rect, platform::Pen pen, platform::Fill fill = {}) {
        canvas_.frameRect(area(rect), pen, fill);
    }
    void fillRect(DesignRect rect, platform::Colour colour) { canvas_.fillRect(area(rect), colour); }
    /// From one design corner up to the opposite one, which is left out: blocks that meet in the design grid so meet
    /// on the screen too, without a gap or an overlap, such as the design pixels of a picture drawn dot by dot.
    void fillUpTo(DesignPoint corner, DesignPoint beyond, platform::Colour colour) {
        const platform::Point from = at(corner).rounded();
        const platform::Point to = at(beyond).rounded();
        canvas_.fillRect(platform::Rect::fromEdges(from.x, from.y, to.x, to.y), colour);
    }
    void circle(DesignPoint centre, double radius, platform::Pen pen, platform::Fill fill = {}) {
        canvas_.circle(at(centre), scale_.scaleMin(radius), pen, fill);
    }
    /// Radii along each axis.
    void ellipse(DesignPoint centre, double radiusX, double radiusY, platform::Pen pen, platform::Fill fill = {}) {
        canvas_.ellipse({at(centre), scale_.scaleX(radiusX), scale_.scaleY(radiusY)}, pen, fill);
    }
    bool floodFill(DesignPoint seed, platform::Colour fill, platform::Colour border) {
        return canvas_.floodFill(at(seed), fill, border);
    }
    /// A line of text with its top left corner at `at`; fonts come from Scale::font.
    platform::Rect text(DesignPoint corner, std::string_view text, const platform::Font& font, platform::Colour colour,
                        const platform::TextOptions& options = {}) {
        return canvas_.drawText(at(corner), text, font, colour, options);
    }
    /// A line of text centred on `centre` along the width, its top at `centre.y`.
    platform::Rect centredText(DesignPoint centre, std::string_view text, const platform::Font& font,
                               platform::Colour colour, const platform::TextOptions& options = {}) {
        const platform::PointF middle = at(centre);
        return canvas_.drawText({middle.x - platform::textWidth(font, text) / 2.0, middle.y}, text, font, colour,
                                options);
    }
    /// A line of text that ends at `end` along the width, its top at `end.y`, as figures stand in a column.
    platform::Rect textEndingAt(DesignPoint end, std::string_view text, const platform::Font& font,
                                platform::Colour colour, const platform::TextOptions& options = {}) {
        return canvas_.drawText(at(end) - platform::PointF(platform::textWidth(font, text), 0), text, font, colour,
                                options);
    }
    /// How wide a text in this font stands, in design units along the width.
    double textWidth(std::string_view text, const platform::Font& font) const {
        return scale_.unscaleX(platform::textWidth(font, text));
    }
    void setClip(DesignRect clip) { canvas_.setClip(area(clip)); }
    void resetClip() { canvas_.resetClip(); }

    /// Copies a picture made off the screen, already at the screen's scale, with its top left corner at `corner`.
    void copy(const platform::Canvas& source, DesignPoint corner, const platform::CopyOptions& options = {}) {
        canvas_.copy(source, at(corner).rounded(), options);
    }
    /// Copies the screen pixels `from` of a picture made off the screen to `corner`.
    void copy(const platform::Canvas& source, platform::Rect from, DesignPoint corner,
              const platform::CopyOptions& options = {}) {
        canvas_.copy(source, from, at(corner).rounded(), options);
    }
    /// The colour on the screen at a design place, for telling what the client drew or hit.
    std::optional<platform::Colour> pixel(DesignPoint point) const { return canvas_.pixel(at(point)); }

    /// Keeps the screen pixels of a design block, to be put back when what moves across it has moved on.
    void keepUnder(SavedPixels& under, DesignRect box) const { under.save(canvas_, area(box)); }
    void putBack(const SavedPixels& under) { under.restore(canvas_); }
    /// Moves a picture made off the screen to `corner`, a place on the design grid, so that a step covers the same
    /// share of the play area on every screen: what lay under it at its last place comes back, and what lies under it
    /// now is kept for its next move.
    void moveSprite(SavedPixels& under, const platform::Canvas& sprite, DesignPoint corner,
                    const platform::CopyOptions& options = {}) {
        under.restore(canvas_);
        const platform::Point to = at(corner).rounded();
        under.save(canvas_, platform::Rect::at(to, sprite.size()));
        canvas_.copy(sprite, to, options);
    }

    platform::Canvas& canvas() { return canvas_; }
    const Scale& scale() const { return scale_; }

private:
    std::vector<platform::PointF> mapped(std::span<const DesignPoint> points) const {
        std::vector<platform::PointF> screen;
        screen.reserve(points.size());
        for (DesignPoint point : points) screen.push_back(at(point));
        return screen;
    }

    platform::Canvas& canvas_;
    const Scale& scale_;
};

}  // namespace runtime
