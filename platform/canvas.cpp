// The canvas's pixels and its straight-edged shapes.
#include "platform/canvas.h"

#include <sys/mman.h>

#include <memory>
#include <utility>

#include "platform/raster.h"

namespace platform {
namespace {

std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>> allocatePixels(Size size, Colour colour) {
    const std::size_t count = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
    std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>> pixels;
    pixels.reserve(count);

    // Getting a screen's worth of memory page by page takes a sixth of a program's start-up time: such a block is
    // asked for at once, in huge pages.
    using Allocator = std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>>::allocator_type;
    if (std::size_t bytes = Allocator::blockBytes(count); bytes >= Allocator::hugePage) {
        madvise(pixels.data(), bytes, MADV_HUGEPAGE);
        madvise(pixels.data(), bytes, MADV_POPULATE_WRITE);
    }
    pixels.resize(count);
    fillPixels(pixels.data(), count, colour.pixel());
    return pixels;
}

}  // namespace

Canvas::Canvas(Size size, Colour background)
    : size_{std::max(size.width, 0), std::max(size.height, 0)},
      pixels_(allocatePixels(size_, background)),
      changed_(bounds()) {}

Raster Canvas::raster() {
    return {pixels_.data(), width(), clip(), changed_};
}

std::uint32_t* Canvas::editPixels(Rect touched) {
    changed_ = changed_.united(touched.intersected(bounds()));
    return pixels_.data();
}

std::optional<Colour> Canvas::pixel(PointF at) const {
    const Point point = at.rounded();
    if (!isNumber(at) || !bounds().contains(point)) return std::nullopt;
    return Colour::fromPixel(pixels()[static_cast<std::ptrdiff_t>(point.y) * width() + point.x]);
}

void Canvas::resize(Size size, Colour background) {
    if (size == size_) return;
    Canvas resized(size, background);
    resized.copy(*this, Point{});
    resized.clip_ = clip_;
    resized.position_ = position_;
    *this = std::move(resized);
}

void Canvas::clear(Colour colour) {
    fillPixels(pixels_.data(), pixels_.size(), colour.pixel());
    changed_ = bounds();
    position_ = {};
    texts_.clear();
}

Rect Canvas::takeChanged() {
    return std::exchange(changed_, {});
}

void Canvas::point(PointF at, Pen pen) {
    if (!isNumber(at)) return;
    position_ = at;
    raster().dot(at.rounded(), pen);
}

void Canvas::line(PointF from, PointF to, Pen pen) {
    position_ = to;
    if (isNumber(from) && isNumber(to)) raster().line(from.rounded(), to.rounded(), pen);
}

void Canvas::polyline(std::span<const PointF> points, Pen pen) {
    if (!std::ranges::all_of(points, isNumber)) return;
    for (std::size_t i = 1; i < points.size(); ++i) raster().line(points[i - 1].rounded(), points[i].rounded(), pen);
}

void Canvas::box(PointF corner, PointF opposite, Pen pen, Fill fill) {
    position_ = opposite;
    if (isNumber(corner) && isNumber(opposite)) {
        frameRect(Rect::spanning(corner.rounded(), opposite.rounded()), pen, fill);
    }
}

void Canvas::fillRect(Rect rect, Colour colour) {
    raster().block(rect, colour);
    dropTextsUnder(rect.intersected(clip()));
}

void Canvas::frameRect(Rect rect, Pen pen, Fill fill) {
    if (rect.empty()) return;
    if (fill) fillRect(rect, *fill);
    raster().frame(rect, pen);
}

void Canvas::polygon(std::span<const PointF> corners, Pen pen, Fill fill) {
    if (!std::ranges::all_of(corners, isNumber)) return;
    std::vector<Point> pixels(corners.size());
    std::ranges::transform(corners, pixels.begin(), &PointF::rounded);
    if (pixels.empty()) return;

    Raster target = raster();
    if (fill) target.polygonInside(pixels, *fill);
    Point previous = pixels.back();
    for (const Point corner : pixels) target.line(std::exchange(previous, corner), corner, pen);
}

void Canvas::polygon(std::span<const Point> corners, Pen pen, Fill fill) {
    polygon(std::vector<PointF>(corners.begin(), corners.end()), pen, fill);
}

}  // namespace platform
