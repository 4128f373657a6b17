#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "runtime/scale.h"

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
    void setClip(DesignRect clip) { canvas_.setClip(area(clip)); }
    void resetClip() { canvas_.resetClip(); }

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
