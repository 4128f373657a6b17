#pragma once

#include <optional>
#include <vector>

#include "base/random.h"
#include "exercises/6split/parameters.h"
#include "platform/geometry.h"
#include "runtime/run/scale.h"
#include "runtime/run/tally.h"

namespace runtime {
class Legend;
}

namespace split {

enum class LineType { Level = 0, Upright = 1, RisingRight = 2, RisingLeft = 3 };

/// A line to divide, on the design grid, from the end at which the pointer starts.
struct DesignLine {
    int markCount = 1;
    LineType type = LineType::Level;
    int startX = 0;
    int startY = 0;
    int length = 0;
};

/// Draws the lines of a run: a new one for each task, or the last one again after a line that was failed.
class LineMaker {
public:
    LineMaker(const Parameters& parameters, base::Random& random) : parameters_(parameters), random_(random) {}

    const DesignLine& next(bool newLine);
    /// The design lengths of the new lines so far, before each was fitted to its parts.
    double lengthSum() const { return lengthSum_; }

private:
    int draw(const Choices& choices);

    const Parameters& parameters_;
    base::Random& random_;
    DesignLine line_;
    bool drawn_ = false;
    double lengthSum_ = 0;
};

/// The line on the screen, from its left end (its lower end if upright) to the other, a whole number of parts long.
struct ScreenLine {
    LineType type = LineType::Level;
    int markCount = 1;
    platform::Point start;
    platform::Point end;
    /// Along x, or along y for an upright line.
    int length = 0;
    int part = 0;

    /// Where the pointer is after a move of (dx, dy) screen pixels, or nothing if that would leave the line.
    std::optional<platform::Point> moved(platform::Point pointer, int dx, int dy) const;
    std::vector<platform::Point> rightMarks() const;
    /// The pixels by which the marks miss the points of division, along x (along y for an upright line).
    int deviation(std::vector<platform::Point> marks) const;
    /// Half the line times the number of marks: the deviation that counts as 100 per cent.
    double halfLineMarks() const { return 0.5 * length * markCount; }
};

ScreenLine placeLine(const DesignLine& line, const runtime::Scale& scale);

/// What the tally counts of a line beyond its seconds and its per cent (the points): the marks set, and their
/// deviation in pixels of the screen scaled once more by the screen, as values 10 and 11 keep it.
inline constexpr runtime::Counter marksSet{"marks"};
inline constexpr runtime::Counter scaledDeviation{"deviation"};

/// What one divided line came to.
struct Judged {
    int deviation = 0;
    double percent = 0;
    bool passed = false;
    runtime::Counts counts = {};
};

/// The marks' deviation from the points of division, in per cent of half the line for each mark: at most
/// `passPercent` passes.
Judged judge(const ScreenLine& line, const std::vector<platform::Point>& marks, int passPercent,
             const runtime::Scale& scale);

/// The values of the result made from the tally of a phase and the length of its lines. Each half is measured on its
/// own, and the run by the mean of its halves: a run of one task is all second half. The mean times are those of the
/// halves and the time per mark, so the tally's own counts and times are not stored.
void store(runtime::Legend& legend, const runtime::Tally& tally, double lengthSum);

}  // namespace split
