#pragma once

#include <array>
#include <optional>

#include "base/currency.h"
#include "exercises/6sums/parameters.h"
#include "runtime/run/level_window.h"

namespace sums {

struct Range {
    base::Currency low;
    base::Currency high;
};

/// Fractions take their numerators from the addends' ranges and their denominators from the factors'.
enum class Operand { Addend1, Addend2, Minuend, Subtrahend, Factor1, Factor2 };
inline constexpr int operandKinds = 6;

/// The numbers from which tasks are generated.
struct Ranges {
    /// For the result of a sum or a difference.
    Range result;
    std::array<Range, operandKinds> operands;

    const Range& operator[](Operand operand) const { return operands[static_cast<int>(operand)]; }
};

Ranges readRanges(base::FieldReader& fields);

/// By how much the top of each operand's range moves from one level to the next.
using RangeSteps = std::array<base::Currency, operandKinds>;

/// Nothing if a range of whole numbers that is in use is too narrow to be cut into levels.
std::optional<RangeSteps> computeRangeSteps(const Parameters& parameters, const Ranges& ranges);

/// The level of one phase of a run, and the ranges that go with it. Two right answers in a row raise the level, and
/// two wrong ones lower it.
class Difficulty {
public:
    static constexpr int highestLevel = 9;

    /// Without steps it stays as it is, with the full ranges.
    Difficulty(const Ranges& full, const std::optional<RangeSteps>& steps);

    bool adaptive() const { return steps_.has_value(); }
    int level() const { return levels_.level(); }
    const Ranges& ranges() const { return ranges_; }

    void noteAnswer(bool right);

private:
    Ranges full_;
    Ranges ranges_;
    std::optional<RangeSteps> steps_;
    /// It starts as if a right answer had just been given. A rise counts as a miss: the new level has to be earned
    /// afresh, and one wrong answer takes it back.
    runtime::LevelWindow levels_{"11", 3, highestLevel};
};

}  // namespace sums
