#pragma once

#include <string>
#include <vector>

#include "base/random.h"

/// The text task's rules: where the scattered lines lie and how clicks put them in order, without a window.
namespace jumble::lines {

/// How a screen line is drawn, in design pixels.
struct Placement {
    double x = 0;
    double y = 0;
    double angle = 0;
    /// Degrees that the base line turns in each character; above 0 it bends to the left.
    double curve = 0;
};

enum class Phase {
    /// Lines are clicked into the column.
    Collecting,
    /// Rows of the column are moved.
    Arranging,
    /// The order was wrong and the right one is to be shown.
    SolutionDue,
    Done,
};

/// One task: an entry's lines, shuffled on the screen, and the column that the client builds.
class Task {
public:
    /// `lines` in their right order.
    Task(std::vector<std::string> lines, base::Random& random);

    int count() const { return static_cast<int>(lines_.size()); }
    const std::string& line(int segment) const { return lines_[segment]; }
    /// Design pixels from row to row.
    int gap() const { return gap_; }
    const Placement& placement(int screenLine) const { return placements_[screenLine]; }
    /// The segment that screen line k shows, or -1 once it has been clicked.
    int onScreen(int screenLine) const { return screenOrder_[screenLine]; }
    /// The segments in the column, from the top.
    const std::vector<int>& column() const { return column_; }
    Phase phase() const { return phase_; }
    int clicks() const { return clicks_; }

    /// A click on screen line k (collecting) or on row k of the column (arranging), from 0. False if nothing happened.
    bool click(int k);
    /// Ends the collecting: the lines that were not clicked follow in their screen order.
    void finishCollecting();
    /// The order is judged; with `showsOrder`, a wrong one leads to the solution first.
    bool judge(bool showsOrder);
    void solutionShown() { phase_ = Phase::Done; }
    /// Clicks beyond one a line.
    int surplusClicks() const { return std::max(clicks_ - count(), 0); }

private:
    std::vector<std::string> lines_;
    std::vector<int> screenOrder_;
    std::vector<Placement> placements_;
    std::vector<int> column_;
    Phase phase_ = Phase::Collecting;
    int clicks_ = 0;
    int gap_ = 70;
};

inline constexpr int topMargin = 70;

}  // namespace jumble::lines
