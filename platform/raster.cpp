#include "platform/raster.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace platform {
namespace {

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// The stretch of one row that a convex shape covers.
struct Extent {
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();

    void include(double x) {
        left = std::min(left, x);
        right = std::max(right, x);
    }
    void includeDisc(PointF centre, double radius, double y) {
        const double square = radius * radius - (y - centre.y) * (y - centre.y);
        if (square < 0) return;
        include(centre.x - std::sqrt(square));
        include(centre.x + std::sqrt(square));
    }
    void includeEdge(PointF a, PointF b, double y) {
        if ((a.y <= y) != (b.y <= y)) include(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
};

}  // namespace

void fillPixels(std::uint32_t* first, std::size_t count, std::uint32_t pixel) {
    constexpr std::size_t blockSize = 16;
    std::array<std::uint32_t, blockSize> block;
    block.fill(pixel);
    for (; count >= blockSize; count -= blockSize, first += blockSize) {
        std::memcpy(first, block.data(), sizeof block);
    }
    std::fill_n(first, count, pixel);
}

void Raster::run(int y, int left, int right, Pen pen) {
    block(Rect::fromEdges(left, y, right + 1, y + 1), pen);
}

void Raster::block(Rect rect, Pen pen) {
    rect = rect.intersected(clip_);
    if (rect.empty()) return;
    changed_ = changed_.united(rect);
    const std::uint32_t ink = pen.colour.pixel();
    for (int y = rect.y; y < rect.bottom(); ++y) {
        std::uint32_t* first = pixels_ + static_cast<std::ptrdiff_t>(y) * stride_ + rect.x;
        if (pen.mode == Pen::Mode::Copy) {
            fillPixels(first, static_cast<std::size_t>(rect.width), ink);
        } else {
            for (int x = 0; x < rect.width; ++x) first[x] ^= ink & 0xffffff;
        }
    }
}

void Raster::line(Point from, Point to, Pen pen) {
    if (pen.width > 1) {
        wideLine(from, to, pen);
    } else {
        thinLine(from, to, pen);
    }
}

void Raster::dot(Point at, Pen pen) {
    if (pen.width > 1) {
        wideLine(at, at, pen);
    } else {
        run(at.y, at.x, at.x, pen);
    }
}

void Raster::thinLine(Point from, Point to, Pen pen) {
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const auto turned = [steep](Point p) { return steep ? Point{p.y, p.x} : p; };
    const Point start = turned(from);
    const Point delta = turned(to - from);
    const int length = std::abs(delta.x);
    const int direction = delta.x < 0 ? -1 : 1;

    const int toNearEdge = (turned(clip_.topLeft()).x - start.x) * direction;
    const int toFarEdge = (turned({clip_.right(), clip_.bottom()}).x - start.x) * direction;
    const int last = std::min(length - 1, std::max(toNearEdge, toFarEdge));
    for (int step = std::max(0, std::min(toNearEdge, toFarEdge)); step <= last; ++step) {
        // Halves always go up or left, so a line has the same pixels in both directions.
        const auto aside = floorDivide(std::int64_t{2} * step * delta.y + length - 1, std::int64_t{2} * length);
        const Point pixel = turned({start.x + step * direction, start.y + static_cast<int>(aside)});
        run(pixel.y, pixel.x, pixel.x, pen);
    }
}

void Raster::wideLine(Point from, Point to, Pen pen) {
    const int width = penWidth(pen);
    const double radius = width / 2.0;
    // An even width has no middle pixel.
    const PointF shift = width % 2 == 0 ? PointF{0.5, 0.5} : PointF{};
    const PointF a = PointF(from) - shift;
    const PointF b = PointF(to) - shift;
    const double length = std::max(1.0, std::hypot(b.x - a.x, b.y - a.y));
    const PointF side{(a.y - b.y) * radius / length, (b.x - a.x) * radius / length};

    const Rect rows = Rect::spanning(from, to).grown(width).intersected(clip_);
    for (int y = rows.y; y < rows.bottom(); ++y) {
        Extent extent;
        extent.includeDisc(a, radius, y);
        extent.includeDisc(b, radius, y);
        extent.includeEdge(a + side, b + side, y);
        extent.includeEdge(a - side, b - side, y);
        run(y, toPixel(std::ceil(extent.left)), toPixel(std::floor(extent.right)), pen);
    }
}

void Raster::frame(Rect rect, Pen pen) {
    const Rect outer = strokedRect(rect, pen);
    const Rect inner = outer.grown(-penWidth(pen));
    if (inner.empty()) return block(outer, pen);
    block(Rect::fromEdges(outer.x, outer.y, outer.right(), inner.y), pen);
    block(Rect::fromEdges(outer.x, inner.y, inner.x, inner.bottom()), pen);
    block(Rect::fromEdges(inner.right(), inner.y, outer.right(), inner.bottom()), pen);
    block(Rect::fromEdges(outer.x, inner.bottom(), outer.right(), outer.bottom()), pen);
}

void Raster::polygonInside(std::span<const Point> corners, Colour colour) {
    Rect rows;
    for (const Point corner : corners) rows = rows.united(Rect::spanning(corner, corner));
    rows = rows.intersected(clip_);

    std::vector<double> crossings;
    for (int y = rows.y; y < rows.bottom(); ++y) {
        crossings.clear();
        Point a = corners.back();
        for (const Point b : corners) {
            if ((a.y <= y) != (b.y <= y)) crossings.push_back(a.x + double(b.x - a.x) * (y - a.y) / (b.y - a.y));
            a = b;
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            run(y, toPixel(std::ceil(crossings[i])), toPixel(std::floor(crossings[i + 1])), colour);
        }
    }
}

}  // namespace platform
