#pragma once

#include "platform/font.h"
#include "platform/geometry.h"

namespace runtime {

/// Every exercise is designed on a grid of this size.
inline constexpr int designWidth = 640;
inline constexpr int designHeight = 480;

/// A place on the 640 x 480 design grid on which every exercise is drawn. Screen pixels are platform::PointF; only
/// the code that reads pixels back to score a task needs them.
struct DesignPoint {
    double x = 0;
    double y = 0;

    friend DesignPoint operator+(DesignPoint a, DesignPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend DesignPoint operator-(DesignPoint a, DesignPoint b) { return {a.x - b.x, a.y - b.y}; }
    /// For Scale::map, which takes design places as points.
    operator platform::PointF() const { return {x, y}; }
    friend bool operator==(DesignPoint, DesignPoint) = default;
};

/// A block of the design grid.
struct DesignRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    operator platform::Rect() const { return {x, y, width, height}; }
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
    platform::PointF map(platform::PointF at) const { return {mapX(at.x), mapY(at.y)}; }
    platform::Rect mapRect(platform::Rect bounds) const;
    /// The screen pixels from one design corner to the other, both included.
    platform::Rect between(platform::PointF corner, platform::PointF opposite) const;
    /// Whether a screen pixel lies between two design corners and on none of the edges: the test for a click.
    bool hits(platform::Point pixel, platform::PointF topLeft, platform::PointF bottomRight) const;
    /// From the screen back to the design grid.
    platform::PointF unmap(platform::PointF at) const;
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
