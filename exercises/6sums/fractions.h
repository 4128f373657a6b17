#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exercises/6sums/parameters.h"
#include "exercises/6sums/task.h"

namespace sums {

/// Its denominator is positive.
struct Fraction {
    int numerator = 0;
    int denominator = 1;

    std::string text() const;
    /// Negative if this is the smaller one, 0 if the two have the same value.
    int compare(Fraction other) const { return numerator * other.denominator - other.numerator * denominator; }
};

/// The result itself, each step of cancelling it by its smallest common factor, and last a whole or mixed number.
std::vector<std::string> answerForms(Fraction result);

/// The task for one of the four basic operations. Its line lacks the equals sign.
Task fractionTask(Fraction first, Operation operation, std::string_view symbol, Fraction second);

}  // namespace sums
