// Circles, ellipses, arcs and pies.
#include <cmath>
#include <numbers>

#include "platform/canvas.h"
#include "platform/raster.h"

namespace platform {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

struct Run {
    int left = 0;
    int right = -1;

    bool empty() const { return left > right; }
};

/// The pixels of row `y` inside the ellipse that fills `box`.
Run rowOf(Rect box, int y) {
    if (box.empty() || y < box.y || y >= box.bottom()) return {};
    const double fromMiddle = std::abs(y + 0.5 - box.y - box.height / 2.0);
    // However flat the ellipse, its middle rows reach the box's sides.
    const double sine = fromMiddle < 1 ? 0 : fromMiddle / (box.height / 2.0);
    const double margin = box.width / 2.0 * (1 - std::sqrt(1 - sine * sine));
    const int inset = std::min(static_cast<int>(margin + 0.5), (box.width - 1) / 2);
    return {box.x + inset, box.right() - 1 - inset};
}

/// What a one-pixel outline encloses in row `y`: the pixels whose four neighbours all belong to the ellipse. An
/// outline defined this way cannot have a gap.
Run enclosedRowOf(Rect box, int y) {
    const Run above = rowOf(box, y - 1);
    const Run row = rowOf(box, y);
    const Run below = rowOf(box, y + 1);
    if (above.empty() || below.empty()) return {};
    return {std::max({above.left, row.left + 1, below.left}), std::min({above.right, row.right - 1, below.right})};
}

/// Calls `visit(y, run, onOutline)` for the visible runs of the ellipse in `box`, drawn with `pen`.
void forEachRun(Rect box, Pen pen, Rect clip, auto visit) {
    const Rect outer = strokedRect(box, pen);
    const Rect inner = outer.grown(1 - penWidth(pen));
    const Rect visible = outer.intersected(clip);
    const auto offer = [&](int y, int left, int right, bool onOutline) {
        const Run run{std::max(left, visible.x), std::min(right, visible.right() - 1)};
        if (!run.empty()) visit(y, run, onOutline);
    };
    for (int y = visible.y; y < visible.bottom(); ++y) {
        const Run row = rowOf(outer, y);
        const Run inside = enclosedRowOf(inner, y);
        if (inside.empty()) {
            offer(y, row.left, row.right, true);
            continue;
        }
        offer(y, row.left, inside.left - 1, true);
        offer(y, inside.left, inside.right, false);
        offer(y, inside.right + 1, row.right, true);
    }
}

bool isDrawable(const Ellipse& shape) {
    return isNumber(shape.centre) && isNumber({shape.radiusX, shape.radiusY});
}

Rect boxOf(const Ellipse& shape) {
    const Point radii = PointF{shape.radiusX, shape.radiusY}.rounded();
    return Rect::spanning(shape.centre.rounded() - radii, shape.centre.rounded() + radii);
}

/// The angles from a start counter-clockwise to an end, as seen from an ellipse's centre.
class Sector {
public:
    Sector(const Ellipse& shape, double start, double end)
        : box_(boxOf(shape)),
          start_{std::cos(start), std::sin(start)},
          end_{std::cos(end), std::sin(end)},
          sweep_(end - start - fullTurn * std::floor((end - start) / fullTurn)) {}

    /// Angles that differ by the rounding of a short value of pi still mean a full turn.
    bool whole() const { return sweep_ < 1e-5; }

    bool contains(Point pixel) const {
        if (whole()) return true;
        const Point offset = pixel - box_.centre();
        const PointF direction{double(offset.x) / box_.width, double(-offset.y) / box_.height};
        const bool afterStart = start_.x * direction.y >= start_.y * direction.x;
        const bool beforeEnd = direction.x * end_.y >= direction.y * end_.x;
        return sweep_ <= std::numbers::pi ? afterStart && beforeEnd : afterStart || beforeEnd;
    }

private:
    Rect box_;
    PointF start_;
    PointF end_;
    double sweep_;
};

/// Joins the rounded end point of an arc to the nearest pixel of the arc.
class ArcEnd {
public:
    ArcEnd(Point end, Point otherEnd) : end_(end), nearest_(otherEnd) {}

    void consider(Point pixel) {
        if (!found_ || distance(pixel) < distance(nearest_)) nearest_ = pixel;
        found_ = true;
    }

    void join(Raster& raster, Pen pen) const {
        if (!raster.clip().contains(end_)) return;
        if (pen.width > 1) raster.dot(end_, pen);
        if (!found_) raster.dot(end_, pen);
        raster.line(end_, nearest_, pen);
    }

private:
    double distance(Point pixel) const { return std::hypot(pixel.x - end_.x, pixel.y - end_.y); }

    Point end_;
    Point nearest_;
    bool found_ = false;
};

void drawArc(Raster raster, const Ellipse& shape, double start, double end, Pen pen) {
    const Sector sector(shape, start, end);
    ArcEnd first(shape.pointAt(start).rounded(), shape.pointAt(end).rounded());
    ArcEnd last(shape.pointAt(end).rounded(), shape.pointAt(start).rounded());
    forEachRun(boxOf(shape), pen, raster.clip(), [&](int y, Run run, bool onOutline) {
        if (!onOutline) return;
        for (int x = run.left; x <= run.right; ++x) {
            if (!sector.contains({x, y})) continue;
            raster.run(y, x, x, pen);
            first.consider({x, y});
            last.consider({x, y});
        }
    });
    if (sector.whole()) return;
    first.join(raster, pen);
    last.join(raster, pen);
}

}  // namespace

Ellipse Ellipse::withAspect(PointF centre, double radius, double aspect) {
    aspect = std::abs(aspect);
    return aspect > 1 ? Ellipse{centre, radius / aspect, radius} : Ellipse{centre, radius, radius * aspect};
}

PointF Ellipse::pointAt(double angle) const {
    return {centre.x + std::abs(radiusX) * std::cos(angle), centre.y - std::abs(radiusY) * std::sin(angle)};
}

void Canvas::ellipse(const Ellipse& shape, Pen pen, Fill fill) {
    if (!isDrawable(shape)) return;
    position_ = shape.centre;
    ellipseIn(boxOf(shape), pen, fill);
}

void Canvas::ellipseIn(Rect rect, Pen pen, Fill fill) {
    if (rect.empty()) return;
    Raster target = raster();
    forEachRun(rect, pen, clip(), [&](int y, Run run, bool onOutline) {
        if (onOutline || fill) target.run(y, run.left, run.right, onOutline ? pen : Pen(*fill));
    });
}

void Canvas::arc(const Ellipse& shape, double start, double end, Pen pen) {
    if (!isDrawable(shape) || !std::isfinite(end - start)) return;
    position_ = shape.centre;
    drawArc(raster(), shape, start, end, pen);
}

}  // namespace platform
