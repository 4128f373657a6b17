#pragma once

#include "platform/font.h"
#include "platform/geometry.h"
#include "runtime/run/scale.h"

namespace ddraw {

using runtime::designHeight;
using runtime::designWidth;
inline constexpr platform::Rect designArea{0, 0, designWidth, designHeight};

inline int RoundHalfEven(double value) {
    return platform::toPixel(value);
}

/// Where the design grid lies among real pixels.
class Viewport {
public:
    explicit Viewport(platform::Rect area = designArea) : area_(area) {}

    /// As large as fits without distortion.
    static Viewport fitted(platform::Size screen);
    /// As large as fits into `area` without distortion, in its middle.
    static Viewport fitted(platform::Rect area);

    platform::Rect area() const { return area_; }
    /// The same scale, for a picture of its own.
    Viewport atOrigin() const { return Viewport(platform::Rect::at({}, area_.size())); }

    // Design lengths to pixels.
    double ScaleXf(double width) const { return width * area_.width / designWidth; }
    double ScaleYf(double height) const { return height * area_.height / designHeight; }
    int scaleX(double width) const { return RoundHalfEven(ScaleXf(width)); }
    int scaleY(double height) const { return RoundHalfEven(ScaleYf(height)); }
    platform::Font scale(const platform::Font& font) const { return font.withSize(ScaleYf(font.pointSize)); }

    // Design positions to pixels.
    int mapX(double x) const;
    int mapY(double y) const;
    platform::Point map(platform::PointF point) const { return {mapX(point.x), mapY(point.y)}; }
    /// Rectangles that touch in the design touch in pixels.
    platform::Rect map(platform::Rect rect) const;
    platform::Rect map(runtime::DesignRect rect) const {
        return map(platform::Rect{rect.x, rect.y, rect.width, rect.height});
    }

    platform::PointF toDesign(platform::Point pixel) const;

private:
    platform::Rect area_;
};

}  // namespace ddraw
