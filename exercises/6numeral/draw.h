#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "runtime/run/level_walk.h"

namespace numeral {

/// Chooses the number of each task: from the alternative's list, or at random from a range without repeating a
/// number drawn before in this program run, the practice included.
class NumberDraw {
public:
    NumberDraw(std::vector<long> list, base::Random& random) : list_(std::move(list)), random_(random) {}

    bool hasList() const { return !list_.empty(); }
    /// Task `taskNo` (from 1) of a listed run.
    long listed(int taskNo) const {
        return taskNo >= 1 && taskNo <= static_cast<int>(list_.size()) ? list_[static_cast<size_t>(taskNo - 1)] : 0;
    }
    /// A number from low to high, both ends included; the ends come half as often as the others.
    long random(double low, double high);

    const std::vector<long>& drawn() const { return drawn_; }

private:
    /// After this many repeats a number is taken if only it differs from the task before.
    static constexpr int patience = 128;

    std::vector<long> list_;
    base::Random& random_;
    std::vector<long> drawn_;
};

/// The number of each task: listed, or drawn from the alternative's range or, in an adaptive run, from the range
/// that the level walk has reached.
class TaskNumbers {
public:
    TaskNumbers(std::vector<long> list, base::Random& random, long low, long high, bool adaptive)
        : draw_(std::move(list), random), low_(low), high_(high), adaptive_(adaptive) {}

    /// Each phase walks from the start again.
    void startPhase() {
        if (adaptive_) walk_.emplace(low_, high_);
    }
    long next(bool practice, int taskNo) {
        if (walk_) return draw_.random(walk_->drawLow(), walk_->drawHigh());
        if (draw_.hasList() && !practice) return draw_.listed(taskNo);
        return draw_.random(low_, high_);
    }
    /// Returns the level that the answer leads to, for the list of levels; nothing without adaptation.
    std::string noteAnswer(bool right) {
        if (!walk_) return "";
        walk_->note(right);
        return std::to_string(walk_->level());
    }
    std::optional<int> level() const { return walk_ ? std::optional(walk_->level()) : std::nullopt; }

private:
    NumberDraw draw_;
    long low_;
    long high_;
    bool adaptive_;
    std::optional<runtime::LevelWalk> walk_;
};

}  // namespace numeral
