#include "vector/drawing.h"

#include <cmath>
#include <numbers>

#include "base/error.h"
#include "base/number.h"
#include "base/text.h"

namespace vec {
namespace {

using platform::PointF;

// Keeps points that lie half-way between two pixels from going to different sides by rounding noise.
constexpr PointF startOffset{0.0002, 0.0002};

constexpr int sameAsBorder = -1;

/// The angle from 0 to 360, in whole degrees unless `exact`. Full turns forwards give 360, so that an arc can end
/// there.
double fnwinkor(double angle, bool exact) {
    const double rest = std::fmod(angle, 360);
    const double folded = rest < 0 || (rest == 0 && angle > 0) ? rest + 360 : rest;
    return exact ? folded : base::toInt16(folded);
}

}  // namespace

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Drawing::Drawing(platform::Canvas& canvas, const Picture& picture, std::span<const platform::Colour> palette,
                 const Placement& placement, const Dialect& dialect, Memory& memory, base::Random& random)
    : canvas_(canvas),
      unread_(picture.tokens()),
      palette_(palette),
      placement_(placement),
      dialect_(dialect),
      memory_(memory),
      random_(random),
      position_(PointF(placement.at.rounded()) + startOffset),
      direction_(placement.angle),
      colour_(placement.colour) {}

bool Drawing::step() {
    const Token& token = fnnex();
    const double number = token.argument;
    const char32_t written = static_cast<unsigned char>(token.head);
    const char32_t letter = base::upper(written);
    const bool small = letter != written;

    switch (letter) {
        case '*':
            return false;
        case 'A':
            direction_ = number + placement_.angle;
            break;
        case 'B':
            move(number, nextAngle());
            break;
        case 'C':
            colour_ = base::toInt16(number);
            break;
        case 'D':
            zpointLine(number * std::numbers::sqrt2, nextAngle());
            break;
        case 'E':
            if (number == 0) throw base::Error(base::ErrorCode::DivisionByZero);
            ellipse(number, nextNumber(), small);
            break;
        case 'F':
            zfill(position_, colour_, base::toInt16(std::floor(number)), !small || placement_.fill);
            break;
        case 'G':
            position_ = stored(number);
            break;
        case 'I':
            chordArc(number, small == dialect_.swappedChordArcs);
            break;
        case 'J':
            if (token.plainZero) {
                smallFigure();
            } else {
                star(number, small ? nextAngle() : placement_.angle);
            }
            break;
        case 'K':
            ellipse(number, number, small);
            break;
        case 'M':
            stored(number) = position_;
            break;
        case 'N':
            direction_ = nextAngle();
            segment(position_, ahead(position_, number));
            break;
        case 'P':
            position_ = {base::toInt16(position_.x), base::toInt16(position_.y)};
            break;
        case 'Q':
            small ? shadowedRing(number) : shadowedDisc(number);
            break;
        case 'R':
        case 'S': {
            const double width = nextNumber();
            rectangle(number, width, nextNumber());
            if (letter == 'S') fillRectangle(kept(nextNumber()));
            break;
        }
        case 'T':
            rectangle(number, nextNumber(), 0);
            fillRectangle(colour_);
            break;
        case 'V':
            polygon(position_, readPolygon(number), dialect_.cornerOvershoot);
            break;
        case 'W':
            turningLines(kept(number));
            break;
        case 'X':
            dots(number);
            break;
        case 'Y':
            position_ = stored(number);
            move(4, placement_.angle + 180);
            break;
        case 'Z':
            lineTo(stored(number));
            break;
        case 'H':
            if (dialect_.filledPolygons) {
                filledPolygon(number);
                break;
            }
            zpointLine(token.value, nextAngle());
            break;
        case 'O':
            if (dialect_.shadowedPolygons) {
                shadowedPolygon(readPolygon(number));
                break;
            }
            [[fallthrough]];
        default:
            zpointLine(token.value, nextAngle());
    }
    return true;
}

const Token& Drawing::fnnex() {
    if (unread_.empty()) throw base::Error(base::ErrorCode::InvalidCall, "incomplete picture command");
    const Token& token = unread_.front();
    unread_ = unread_.subspan(1);
    return token;
}

double Drawing::kept(double number) const {
    return dialect_.unroundedNumbers ? number : base::toInt16(number);
}

int Drawing::nextWhole() {
    return base::toInt16(nextNumber());
}

double Drawing::pixels(double units) const {
    return placement_.scale / 4 * units;
}

platform::Colour Drawing::paletteColour(int slot) const {
    return base::at(palette_, slot);
}

PointF& Drawing::stored(double slot) {
    return base::at(memory_.points, base::toInt16(slot));
}

PointF Drawing::ahead(PointF from, double length) const {
    return zpoint(from, length, direction_, placement_.scale, placement_.scaleY.value_or(placement_.scale));
}

void Drawing::move(double length, double direction) {
    direction_ = direction;
    position_ = ahead(position_, length);
}

void Drawing::segment(PointF from, PointF to) {
    const platform::Colour colour = paletteColour(colour_);
    canvas_.line(from, to, {colour, placement_.lineWidth});
    canvas_.point(to, colour);
}

void Drawing::lineTo(PointF to) {
    segment(position_, to);
    position_ = to;
}

void Drawing::zpointLine(double length, double direction) {
    direction_ = direction;
    lineTo(ahead(position_, length));
}

void Drawing::zfill(PointF seed, int border, int fill, bool enabled) {
    if (!enabled) return;
    if (const auto& area = dialect_.fillArea) {
        if (seed.x < area->x || seed.x > area->right() || seed.y < area->y || seed.y > area->bottom()) return;
    }
    canvas_.floodFill(seed, paletteColour(fill == sameAsBorder ? border : fill), paletteColour(border));
}

platform::Ellipse Drawing::ellipseAt(PointF centre, double radiusX, double radiusY) const {
    const platform::Ellipse shape{centre, std::abs(pixels(radiusX)), std::abs(pixels(radiusY))};
    // No picture means a radius beyond every screen, and tracing one would take long.
    base::toInt16(std::max(shape.radiusX, shape.radiusY));
    return shape;
}

void Drawing::circle(PointF centre, double radius, int slot) {
    canvas_.ellipse(ellipseAt(centre, radius, radius), paletteColour(slot));
}

void Drawing::arc(const platform::Ellipse& shape, double from, double to) {
    const bool exact = dialect_.unroundedNumbers;
    canvas_.arc(shape, radians(fnwinkor(from, exact)), radians(fnwinkor(to, exact)), paletteColour(colour_));
}

}  // namespace vec
