#pragma once

#include "runtime/run/level_window.h"

namespace runtime {

/// Levels 1 to 9 that follow the answers, and a range of numbers that moves with them. Two right answers in a row
/// (the walk starts as if one had just been given) raise the level, after which one wrong answer lowers it again; two
/// wrong ones in a row lower it, and so does each further wrong one. Each change moves both ends of the range by a
/// third of them, in the same direction.
class LevelWalk {
public:
    /// The range of an alternative; the walk starts at level 3.
    LevelWalk(double low, double high);

    /// Takes an answer and moves the level and the range.
    void note(bool right);

    int level() const { return window_.level(); }
    /// The range to draw from: within 1 and the alternative's upper end, the upper end at least the lower. The ends
    /// themselves are kept as they walked, so that a step back returns to them.
    double drawLow() const;
    double drawHigh() const;

private:
    double highest_;
    double stepLow_;
    double stepHigh_;
    double low_;
    double high_;
    /// It starts as if a wrong and a right answer had just been given.
    LevelWindow window_{"01"};
};

}  // namespace runtime
