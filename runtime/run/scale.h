#pragma once

#include "platform/font.h"
#include "platform/geometry.h"

namespace runtime {

/// Every exercise is designed on a grid of this size.
inline constexpr int designWidth = 640;
inline constexpr int designHeight = 480;

/// A place on the 640 x 480 design grid on which every exercise is drawn. It turns into a screen place only through
/// Scale or Sketch, so that nothing takes a design value for a pixel or the other way round; screen pixels are
/// platform::Point and PointF, and names that hold them say so.
struct DesignPoint {
    double x = 0;
    double y = 0;

    friend DesignPoint operator+(DesignPoint a, DesignPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend DesignPoint operator-(DesignPoint a, DesignPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(DesignPoint, DesignPoint) = default;
};

/// The width and height of something on the design grid.
struct DesignSize {
    int width = 0;
    int height = 0;
};

/// A block of the design grid.
struct DesignRect {
    int x = 0, y = 0;
    int width = 0, height = 0;

    static constexpr DesignRect at(DesignPoint corner, DesignSize size) {
        return {static_cast<int>(corner.x), static_cast<int>(corner.y), size.width, size.height};
    }
    constexpr DesignPoint topLeft() const { return {static_cast<double>(x), static_cast<double>(y)}; }
    constexpr DesignPoint bottomRight() const {
        return {static_cast<double>(x + width), static_cast<double>(y + height)};
    }
    constexpr DesignSize size() const { return {width, height}; }
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr DesignRect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    /// Whether a design place lies inside, the right and bottom edges left out.
    constexpr bool contains(DesignPoint at) const {
        return at.x >= x && at.x < right() && at.y >= y && at.y < bottom();
    }
    friend bool operator==(DesignRect, DesignRect) = default;
};

/// The corner of a cell of the 80 x 30 text grid; lines and columns count from 1.
constexpr DesignPoint textCellCorner(double line, double column) {
    return {column * 8 - 8, line * 16 - 16};
}

/// Maps the design grid to the play area, which lies in the middle of the screen. Screens count as 96 dpi.
class Scale {
public:
    Scale() = default;
    /// A wanted side that is not positive, or longer than the screen's, becomes the screen's.
    Scale(platform::Size screen, platform::Size wantedPlayArea);

    platform::Size screen() const { return screen_; }
    platform::Rect playArea() const { return mapRect({0, 0, designWidth, designHeight}); }

    // Lengths
    double scaleX(double length) const { return length * play_.width / designWidth; }
    double scaleY(double length) const { return length * play_.height / designHeight; }
    /// By the smaller of the two ratios, for things that must keep their shape. The length is rounded first.
    double scaleMin(double length) const;
    /// The scale at which a picture is drawn. An even one keeps fine symmetrical figures regular.
    double scaleFontSize(double size, bool even = false) const;
    /// The whole number of screen pixels that stands for one design pixel, for thin lines and pixel patterns.
    int pixelSize() const;

    // Positions
    double mapX(double x) const { return scaleX(x) + (screen_.width - play_.width) / 2.0; }
    double mapY(double y) const { return scaleY(y) + (screen_.height - play_.height) / 2.0; }
    platform::PointF map(DesignPoint at) const { return {mapX(at.x), mapY(at.y)}; }
    platform::Rect mapRect(DesignRect bounds) const;
    /// The screen size of a design size, each side rounded as mapRect rounds it.
    platform::Size mapSize(DesignSize size) const;
    /// The screen pixels from one design corner to the other, both included.
    platform::Rect between(DesignPoint corner, DesignPoint opposite) const;
    /// Whether a screen pixel lies between two design corners and on none of the edges: the test for a click.
    bool hits(platform::Point pixel, DesignPoint topLeft, DesignPoint bottomRight) const;
    /// Whether a screen pixel lies in a cell of a grid: the top and left edges left out and the bottom and right ones
    /// in, so that of two cells that meet only one holds their common edge.
    bool inCell(platform::Point pixel, DesignPoint topLeft, DesignPoint bottomRight) const;
    /// From the screen back to the design grid.
    DesignPoint unmap(platform::PointF pixel) const;
    /// A length measured on the screen along each axis, in design units.
    double unscaleX(double pixels) const { return pixels / scaleX(1); }
    double unscaleY(double pixels) const { return pixels / scaleY(1); }
    /// The screen pixels that a design step covers along each axis, unrounded, for a shape drawn about a place that
    /// was measured on the screen.
    platform::PointF stepPixels(DesignPoint step) const { return {scaleX(step.x), scaleY(step.y)}; }
    /// The corner of a cell of the 80 x 30 text grid on the screen.
    platform::PointF textCell(double line, double column) const { return map(textCellCorner(line, column)); }

    platform::Font font(double points) const { return {.pointSize = scaleY(points)}; }

private:
    platform::Size screen_{designWidth, designHeight};
    platform::Size play_{designWidth, designHeight};
};

/// Rounds, then takes 1 from an odd number.
int makeEven(double value);

}  // namespace runtime
