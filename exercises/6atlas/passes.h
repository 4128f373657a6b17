#pragma once

#include <string>
#include <vector>

#include "base/random.h"

namespace atlas {

/// Which places a pass asks, in which order: the first pass goes down the list and draws at random once the tasks
/// outnumber the places; a repeat pass asks the places missed in the pass before, in the order they were missed.
class PassPlan {
public:
    /// The first pass over `placeCount` loaded places.
    static PassPlan first(int taskCount, int placeCount);
    /// A repeat pass, numbered from 1, over the places missed before.
    static PassPlan repeat(int number, std::vector<int> missed);

    int taskCount() const { return taskCount_; }
    int repeatNumber() const { return repeat_; }
    bool isRepeat() const { return repeat_ > 0; }

    /// The place of task `taskNo` (from 1). Extra tasks of the first pass never draw the last place.
    int placeOf(int taskNo, base::Random& random) const;

    /// The task counter: "3/7", in a repeat pass "R1:3/7".
    std::string label(int taskNo) const;

private:
    int taskCount_ = 0;
    int placeCount_ = 0;
    int repeat_ = 0;
    std::vector<int> missed_;
};

/// The places that a pass missed, for the pass after it.
class MissedPlaces {
public:
    void add(int place) { places_.push_back(place); }
    int count() const { return static_cast<int>(places_.size()); }
    const std::vector<int>& places() const { return places_; }

private:
    std::vector<int> places_;
};

/// The kind of each help step: the numbers of the set bits 0 to 5 of the help word in rising order. With bit 7 the
/// fifth text comes with the fourth, so its own step falls away when both are listed.
std::vector<int> helpSteps(int helpFlags);

/// The help count is charged for a step only while the task waits for its click.
struct HelpState {
    int stepCount = 0;
    int used = 0;
    bool canShow(bool allowed, bool waitingForClick) const { return allowed && waitingForClick && used < stepCount; }
};

}  // namespace atlas
