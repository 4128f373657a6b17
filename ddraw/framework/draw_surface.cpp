#include "ddraw/framework/draw_surface.h"

#include "base/path.h"

namespace ddraw {

using platform::Canvas;
using platform::Colour;
using platform::Font;
using platform::Pen;
using platform::Point;
using platform::PointF;
using platform::Rect;

DrawSurface::DrawSurface(const Viewport& view, platform::Size size, Colour background)
    : owned_(std::make_unique<Canvas>(view.atOrigin().map(Rect::at({}, size)).size(), background)),
      canvas_(owned_.get()),
      view_(view.atOrigin()),
      size_(size) {}

DrawSurface::DrawSurface(Canvas& canvas, const Viewport& view)
    : canvas_(&canvas), view_(view), size_(designArea.size()) {
    canvas.setClip(view.area());
}

int DrawSurface::penWidth() const {
    return std::max(1, view_.scaleY(1));
}

void DrawSurface::fill(Rect rect, Colour colour) {
    canvas_->fillRect(view_.map(rect), colour);
}

void DrawSurface::Rectangle(Rect rect, Colour pen, Colour brush) {
    fill(rect, pen);
    canvas_->fillRect(view_.map(rect).grown(-penWidth()), brush);
}

void DrawSurface::Line(Point from, Point to, Colour pen) {
    const int width = penWidth();
    if (from == to) return;
    if (from.x != to.x && from.y != to.y) {
        const Point middle{width / 2, width / 2};
        return canvas_->line(view_.map(from) + middle, view_.map(to) + middle, Pen(pen, width));
    }
    // As a block, a straight line has square ends and can be erased exactly.
    const Point last = to - Point{std::clamp(to.x - from.x, -1, 1), std::clamp(to.y - from.y, -1, 1)};
    Rect block = view_.map(Rect::spanning(from, last));
    (from.y == to.y ? block.height : block.width) = width;
    canvas_->fillRect(block, pen);
}

void DrawSurface::Polygon(const std::vector<Point>& corners, Colour pen, Colour brush) {
    std::vector<Point> mapped;
    for (const Point corner : corners) mapped.push_back(view_.map(corner));
    canvas_->polygon(mapped, Pen(pen, penWidth()), brush);
}

void DrawSurface::Ellipse(Rect rect, Colour pen, Colour brush) {
    canvas_->ellipseIn(view_.map(rect), pen, pen);
    if (brush != pen) canvas_->ellipseIn(view_.map(rect).grown(-penWidth()), brush, brush);
}

double DrawSurface::textWidth(const Font& font, std::string_view text) const {
    return platform::textWidth(view_.scale(font), text) / view_.ScaleXf(1);
}

double DrawSurface::textHeight(const Font& font) const {
    return platform::textHeight(view_.scale(font)) / view_.ScaleYf(1);
}

void DrawSurface::TextAt(const Font& font, std::string_view text, PointF at, Colour colour) {
    canvas_->drawText(view_.map(at), text, view_.scale(font), colour);
}

void DrawSurface::TextOpaque(const Font& font, std::string_view text, PointF at, Colour colour, Colour background) {
    canvas_->drawText(view_.map(at), text, view_.scale(font), colour, {.background = background});
}

void DrawSurface::TextExt(const Font& font, std::string_view text, PointF at, Rect clip, Colour colour) {
    const Rect before = canvas_->clip();
    canvas_->setClip(view_.map(clip).intersected(before));
    TextAt(font, text, at, colour);
    canvas_->setClip(before);
}

void DrawSurface::TextInRect(const Font& font, std::string_view text, Rect rect, Colour colour, Place place) {
    const double spare = rect.width - textWidth(font, text);
    PointF at = rect.topLeft();
    if (place != Place::Left) at.x += place == Place::Right ? spare : spare / 2;
    if (place == Place::Middle) at.y += (rect.height - textHeight(font)) / 2;
    TextExt(font, text, at, rect, colour);
}

void DrawSurface::TextOutCentred(const Font& font, std::string_view text, int width, int y, Colour colour) {
    TextAt(font, text, {(width - textWidth(font, text)) / 2, y}, colour);
}

void DrawSurface::BlitDrawSurface(const DrawSurface& source, PointF at) {
    BlitDrawSurface(source, source.bounds(), at);
}

void DrawSurface::BlitDrawSurface(const DrawSurface& source, Rect part, PointF at) {
    canvas_->copy(*source.canvas_, source.view_.map(part), view_.map(at), {.key = source.key_});
}

void DrawSurface::BlitSurface(const DrawSurface& source, Rect part, Rect to) {
    canvas_->stretch(*source.canvas_, source.view_.map(part), view_.map(to), {.key = source.key_});
}

void DrawSurface::PaintBitmap(const Canvas& bitmap, std::optional<Rect> part) {
    canvas_->stretch(bitmap, part.value_or(bitmap.bounds()), view_.map(bounds()));
}

bool DrawSurface::PaintBitmapFile(std::string_view path) {
    const std::optional<Canvas> bitmap = Canvas::load(base::resolvePath(path));
    if (bitmap) PaintBitmap(*bitmap);
    return bitmap.has_value();
}

}  // namespace ddraw
