#pragma once

#include <memory>
#include <optional>

#include <span>
#include <vector>

#include "base/random.h"
#include "platform/canvas.h"
#include "vector/dialect.h"
#include "vector/picture.h"

namespace vec {

/// Where and how a picture is drawn.
struct Placement {
    /// Rounded to a whole pixel.
    platform::PointF at;
    /// The palette slot with which drawing begins.
    int colour = 15;
    /// Pixels for four picture units.
    double scale = 4;
    /// Pixels for four picture units up or down in a pen step, for a picture stretched unequally; `scale` when not
    /// given. Radii stay on `scale`.
    std::optional<double> scaleY = {};
    /// Degrees counter-clockwise.
    double angle = 0;
    /// Whether the optional fills (f, S and T) are made.
    bool fill = true;
    /// Pixels across a straight stroke. An outline that is not filled may need more than one to be seen.
    int lineWidth = 1;
};

/// What one picture leaves for the next.
struct Memory {
    std::vector<platform::PointF> points;
    /// The palette slot of X's dots: the first colour of the last O, Q or q, or the count of the last W. It is rounded
    /// when used, since a dialect may keep W's count as read.
    double dotColour = 0;
};

class Drawing;

/// A drawing carried out one command at a time, for an editor that shows how a picture comes about.
class Steps {
public:
    Steps(platform::Canvas& canvas, Picture picture, std::vector<platform::Colour> palette, const Placement& placement,
          const Dialect& dialect, Memory& memory, base::Random& random);
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;
    ~Steps();

    /// Carries out the next command, a polygon up to its end mark counting as one; false when the picture's end mark
    /// is read. A malformed picture throws base::Error, whatever the dialect; what was drawn before stays.
    bool next();
    /// Where the next command begins in the picture's text, from 0; -1 when nothing is left.
    int readPosition() const;

private:
    Picture picture_;
    std::vector<platform::Colour> palette_;
    Placement placement_;
    std::unique_ptr<Drawing> drawing_;
};

/// Draws pictures. A program keeps one, because a picture may use points that an earlier one stored.
class Interpreter {
public:
    /// `random` scatters the dots of X and must outlive the interpreter.
    Interpreter(const Dialect& dialect, base::Random& random);

    /// A malformed picture throws base::Error, unless the dialect stops at faults; what was drawn before stays.
    /// Returns where its last step ended, so that text or another picture can follow it.
    platform::PointF zpaint(platform::Canvas& canvas, const Picture& picture, std::span<const platform::Colour> palette,
                            const Placement& placement);
    /// The same picture one command at a time. The canvas and the interpreter must outlive the steps.
    std::unique_ptr<Steps> begin(platform::Canvas& canvas, const Picture& picture,
                                 std::span<const platform::Colour> palette, const Placement& placement);

private:
    Dialect dialect_;
    base::Random* random_;
    Memory memory_;
};

/// The point `length` picture units from `from` in a direction given in degrees, 0 to the right and 90 up.
platform::PointF zpoint(platform::PointF from, double length, double direction, double scale);
/// The same with its vertical part on a scale of its own.
platform::PointF zpoint(platform::PointF from, double length, double direction, double scale, double scaleY);

}  // namespace vec
