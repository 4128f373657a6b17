// The commands of a Drawing that make a whole figure.

#include <cmath>

#include "base/error.h"
#include "base/number.h"
#include "vector/drawing.h"

namespace vec {
namespace {

using platform::PointF;

// The stored points in which figures leave their anchors. Pictures go back to them with G and Z.
constexpr int anchorSlot = 0;
constexpr int starSlot = 10;
constexpr int firstCornerSlot = 3;

constexpr double downRight = 315;
constexpr int sameAsBorder = -1;
constexpr int chordDegrees = 10;
// The start and a hundred steps.
constexpr size_t mostPolygonPoints = 101;

}  // namespace

void Drawing::turningLines(double count) {
    memory_.dotColour = count;
    const double length = nextNumber();
    const double turn = kept(nextNumber());
    for (int line = 1; line <= count; ++line) zpointLine(length, direction_ + turn);
}

void Drawing::ellipse(double radiusX, double radiusY, bool partial) {
    const platform::Ellipse shape = ellipseAt(position_, radiusX, radiusY);
    if (partial) {
        const double from = nextAngle();
        arc(shape, from, nextAngle());
    } else {
        canvas_.ellipse(shape, paletteColour(colour_));
    }
}

void Drawing::chordArc(double radiusX, bool aroundCentre) {
    const int across = base::toInt16(pixels(radiusX));
    const int up = base::toInt16(pixels(nextNumber()));
    const int from = nextWhole();
    int to = nextWhole();
    if (to < from) to += 360;

    const double cosine = std::cos(radians(direction_));
    const double sine = std::sin(radians(direction_));
    const auto offset = [&](int angle) {
        const PointF upright{across * std::cos(radians(angle)), -up * std::sin(radians(angle))};
        return PointF{cosine * upright.x + sine * upright.y, cosine * upright.y - sine * upright.x};
    };

    const PointF centre = aroundCentre ? position_ : position_ - offset(from);
    if (aroundCentre) position_ = centre + offset(from);
    for (int angle = from + chordDegrees; angle <= to; angle += chordDegrees) lineTo(centre + offset(angle));
    if (aroundCentre) position_ = stored(anchorSlot) = centre;
}

void Drawing::star(double size, double heading) {
    stored(starSlot) = position_;
    for (const int turn : {0, 70, 290, 0, 212, 309}) zpointLine(size, heading + turn);
    for (const int turn : {156, 204}) zpointLine(size + 1, heading + turn);
    zpointLine(size, heading + 61);
    lineTo(stored(starSlot));
    move(size + 1, heading);
    zfill(position_, colour_, colour_);
}

void Drawing::smallFigure() {
    const double heading = placement_.angle;
    zpointLine(4, heading);
    move(2, heading + 180);
    const PointF middle = stored(starSlot) = position_;
    zpointLine(2, heading + 90);
    zpointLine(4.6, heading + 255);
    lineTo(middle);
    zpointLine(2.5, heading + 300);
    lineTo(middle);
}

// The light does not turn with the picture.
PointF Drawing::shadowCentre() {
    stored(anchorSlot) = position_;
    direction_ = downRight;
    return ahead(position_, 3);
}

void Drawing::shadowedDisc(double radius) {
    const int rim = nextWhole();
    memory_.dotColour = rim;
    const int face = nextWhole();
    if (dialect_.solidDiscs) {
        const PointF shadow = shadowCentre();
        for (const auto& [centre, slot] : {std::pair{shadow, rim}, std::pair{position_, face}}) {
            canvas_.ellipse(ellipseAt(centre, radius, radius), paletteColour(slot), paletteColour(slot));
        }
        circle(position_, radius, rim);
        return;
    }
    circle(shadowCentre(), radius, rim);
    zfill(position_, rim, rim);
    circle(position_, radius, face);
    zfill(position_, face, face);
    circle(position_, radius, rim);
}

void Drawing::shadowedRing(double radius) {
    const double innerRadius = nextNumber();
    const int rim = nextWhole();
    memory_.dotColour = rim;
    const int face = nextWhole();
    const PointF shadow = shadowCentre();
    const PointF seed = ahead(position_, radius - 2);
    for (const auto& [centre, slot] : {std::pair{shadow, rim}, std::pair{position_, face}}) {
        circle(centre, radius, slot);
        circle(centre, innerRadius, slot);
        zfill(seed, slot, slot);
    }
    circle(position_, radius, rim);
}

void Drawing::rectangle(double height, double width, double turn) {
    stored(anchorSlot) = position_;
    zpointLine(height, placement_.angle + turn + 270);
    zpointLine(width, direction_ + 90);
    zpointLine(height, direction_ + 90);
    lineTo(stored(anchorSlot));
}

void Drawing::fillRectangle(double slot) {
    direction_ = placement_.angle + downRight;
    const int whole = base::toInt16(slot);
    // Only an exact -1 stands for the border's colour; a number near it is a slot that no palette has.
    if (placement_.fill && whole == sameAsBorder && slot != sameAsBorder)
        throw base::Error(base::ErrorCode::SubscriptOutOfRange);
    zfill(ahead(position_, 4), colour_, whole, placement_.fill);
}

Drawing::Polygon Drawing::readPolygon(double corners) {
    const Polygon shape{kept(corners), nextNumber(), nextAngle(), nextNumber()};
    if (shape.corners == 0) throw base::Error(base::ErrorCode::DivisionByZero);
    if (std::floor(shape.corners) > dialect_.maxCorners) throw base::Error(base::ErrorCode::SubscriptOutOfRange);
    return shape;
}

void Drawing::polygon(PointF centre, const Polygon& shape, int overshoot) {
    stored(anchorSlot) = centre;
    const double half = 180.0 / shape.corners;
    const double firstCorner = shape.angle + 90 + (base::toInt16(shape.corners) % 2 == 0 ? half : 0);
    // A fractional count draws its whole corners; its last side then leads to a corner slot that it never filled.
    const int corners = shape.corners < 1 ? 0 : static_cast<int>(std::floor(shape.corners));
    for (int corner = 0; corner < corners; ++corner) {
        const double outwards = direction_ = firstCorner + 2 * half * corner;
        const PointF tip = ahead(centre, shape.radius);
        if (shape.rounding != 0) {
            const double reach = half + overshoot;
            arc(ellipseAt(tip, shape.rounding, shape.rounding), outwards - reach, outwards + reach);
            direction_ = outwards - half;
        }
        stored(firstCornerSlot + corner) = zpoint(tip, shape.rounding, outwards + half, placement_.scale,
                                                  placement_.scaleY.value_or(placement_.scale));
        stored(dialect_.secondCornerSlot + corner) = ahead(tip, shape.rounding);
    }
    for (int corner = 0; corner < corners; ++corner) {
        const int next = corner + 1 == shape.corners ? 0 : corner + 1;
        segment(stored(firstCornerSlot + corner), stored(dialect_.secondCornerSlot + next));
    }
}

void Drawing::shadowedPolygon(const Polygon& shape) {
    const int rim = nextWhole();
    memory_.dotColour = rim;
    const int face = nextWhole();
    const int overshoot = dialect_.shadowedCornerOvershoot.value_or(dialect_.cornerOvershoot);
    for (const auto& [centre, slot] : {std::pair{shadowCentre(), rim}, std::pair{position_, face}}) {
        colour_ = slot;
        polygon(centre, shape, overshoot);
        zfill(centre, slot, slot);
    }
    colour_ = rim;
    polygon(position_, shape, overshoot);
}

void Drawing::dots(double innerRadius) {
    const double inner = kept(pixels(innerRadius));
    const double outer = kept(pixels(nextNumber()));
    const double count = kept(nextNumber());
    const PointF centre = dialect_.unroundedNumbers ? canvas_.position() : canvas_.position().rounded();
    for (int dot = 1; dot <= count; ++dot) {
        const double drawn =
            dialect_.unroundedNumbers ? static_cast<float>(360 * random_.unit()) : base::toInt(360 * random_.unit());
        const double angle = dialect_.dotAnglesInRadians ? drawn : radians(drawn);
        const double away = inner + (outer - inner) * random_.unit();
        const double distance = dialect_.unroundedNumbers ? away : base::toInt(away);
        canvas_.point(centre + PointF{distance * std::cos(angle), distance * std::sin(angle)},
                      paletteColour(base::toInt16(memory_.dotColour)));
    }
}

}  // namespace vec

namespace vec {

void Drawing::filledPolygon(double slot) {
    const int fill = base::toInt16(slot);
    memory_.dotColour = fill;
    std::vector<platform::Point> corners{position_.rounded()};
    for (const Token* token = &fnnex(); token->head != '#'; token = &fnnex()) {
        if (corners.size() == mostPolygonPoints) throw base::Error(base::ErrorCode::SubscriptOutOfRange, "polygon");
        move(token->value, nextAngle());
        corners.push_back(position_.rounded());
    }
    const platform::Fill inside = placement_.fill ? platform::Fill(paletteColour(fill)) : platform::Fill();
    canvas_.polygon(std::span<const platform::Point>(corners), paletteColour(colour_), inside);
}

}  // namespace vec
