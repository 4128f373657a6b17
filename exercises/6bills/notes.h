#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6bills/parameters.h"
#include "runtime/run/level_window.h"

namespace bills {

/// What one task shows and asks.
struct Task {
    /// Entries of the money list, in the order in which they appear: their values never rise.
    std::vector<int> kinds;
    long sum = 0;
    /// Choice mode: the amount on the buttons, and the button that is right (1 less, 2 equal, 3 more than it).
    long shownAmount = 0;
    int rightChoice = 2;
};

/// The tasks of a run, and in adaptive mode the level that sets how many notes come and how fast.
class Notes {
public:
    Notes(const Parameters& parameters, base::Random& random);

    /// At the start of each phase.
    void startRun();
    Task nextTask();
    /// Books an answer; returns the level's digit for the list of levels, empty outside adaptive mode.
    std::string noteAnswer(bool right, double seconds);

    double interval() const { return interval_; }
    int maxNotes() const { return maxNotes_; }
    int level() const { return levels_.level(); }

private:
    const Parameters& parameters_;
    base::Random& random_;
    double interval_;
    int maxNotes_;
    runtime::LevelWindow levels_{"00"};
};

/// Int(n x random) + 1: from 1 to n.
int randomInt(base::Random& random, int n);

}  // namespace bills
