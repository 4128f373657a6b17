#pragma once

#include <vector>

#include "base/random.h"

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

}  // namespace numeral
