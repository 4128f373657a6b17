#pragma once

#include <algorithm>
#include <concepts>

namespace platform {

/// A pixel; y grows downwards.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

/// The pixel for a computed coordinate: halves go to the even one, values far off any screen are limited, NaN is 0.
int toPixel(double coordinate);

/// A computed position. It is made from a Point or from any two numbers, so drawing calls need no casts.
struct PointF {
    double x = 0;
    double y = 0;

    constexpr PointF() = default;
    constexpr PointF(std::convertible_to<double> auto across, std::convertible_to<double> auto down)
        : x(static_cast<double>(across)), y(static_cast<double>(down)) {}
    constexpr PointF(Point point) : x(point.x), y(point.y) {}

    Point rounded() const { return {toPixel(x), toPixel(y)}; }

    friend constexpr bool operator==(PointF, PointF) = default;
    friend constexpr PointF operator+(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr PointF operator-(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// A block of pixels. right() and bottom() are the first column and row outside it.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static constexpr Rect at(Point topLeft, Size size) { return {topLeft.x, topLeft.y, size.width, size.height}; }
    static constexpr Rect fromEdges(int left, int top, int right, int bottom) {
        return {left, top, right - left, bottom - top};
    }
    /// The block that includes both corners, given in any order.
    static constexpr Rect spanning(Point a, Point b) {
        return fromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1);
    }

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool contains(Rect other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }
    constexpr bool intersects(Rect other) const { return !intersected(other).empty(); }

    constexpr Rect intersected(Rect other) const {
        const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                      std::min(bottom(), other.bottom()));
        return common.empty() ? Rect{} : common;
    }
    constexpr Rect united(Rect other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }
    constexpr Rect translated(Point by) const { return {x + by.x, y + by.y, width, height}; }
    /// Larger by `margin` on every side; a negative margin shrinks.
    constexpr Rect grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace platform
