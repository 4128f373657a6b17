#pragma once

#include <span>

#include "vector/interpreter.h"

namespace vec {

/// One pass through one picture: a turtle with a position, a direction and a colour. Used by Interpreter only.
class Drawing {
public:
    Drawing(platform::Canvas& canvas, const Picture& picture, std::span<const platform::Colour> palette,
            const Placement& placement, const Dialect& dialect, Memory& memory, base::Random& random);

    /// Carries out the next command; false at the end of the picture.
    bool step();
    /// Where the last step ended, from which a caller may go on.
    platform::PointF position() const { return position_; }
    /// Where the next field begins in the picture's text, from 0; -1 when none is left.
    int readPosition() const { return unread_.empty() ? -1 : unread_.front().start; }

private:
    struct Polygon {
        /// Whole, unless the dialect keeps numbers unrounded.
        double corners;
        double radius;
        double angle;
        double rounding;
    };

    // Reading
    const Token& fnnex();
    double nextNumber() { return fnnex().value; }
    int nextWhole();
    double nextAngle() { return nextNumber() + placement_.angle; }
    /// Rounded to a whole number, unless the dialect keeps numbers as read.
    double kept(double number) const;

    // The turtle
    double pixels(double units) const;
    platform::Colour paletteColour(int slot) const;
    platform::PointF& stored(double slot);
    platform::PointF ahead(platform::PointF from, double length) const;
    void move(double length, double direction);
    void segment(platform::PointF from, platform::PointF to);
    void lineTo(platform::PointF to);
    void zpointLine(double length, double direction);
    void zfill(platform::PointF seed, int border, int fill, bool enabled = true);
    void circle(platform::PointF centre, double radius, int slot);
    void arc(const platform::Ellipse& shape, double from, double to);
    platform::Ellipse ellipseAt(platform::PointF centre, double radiusX, double radiusY) const;

    // Commands with more to them than one stroke
    void turningLines(double count);
    void ellipse(double radiusX, double radiusY, bool partial);
    void chordArc(double radiusX, bool aroundCentre);
    void star(double size, double heading);
    void smallFigure();
    void shadowedDisc(double radius);
    void shadowedRing(double radius);
    void rectangle(double height, double width, double turn);
    void fillRectangle(double slot);
    Polygon readPolygon(double corners);
    void polygon(platform::PointF centre, const Polygon& shape, int overshoot);
    void shadowedPolygon(const Polygon& shape);
    void dots(double innerRadius);
    void filledPolygon(double slot);
    platform::PointF shadowCentre();

    platform::Canvas& canvas_;
    std::span<const Token> unread_;
    std::span<const platform::Colour> palette_;
    const Placement& placement_;
    const Dialect& dialect_;
    Memory& memory_;
    base::Random& random_;

    platform::PointF position_;
    double direction_;
    int colour_;
};

double radians(double degrees);

}  // namespace vec
