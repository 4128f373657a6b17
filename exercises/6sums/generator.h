#pragma once

#include <string>

#include "base/random.h"
#include "exercises/6sums/difficulty.h"
#include "exercises/6sums/task.h"

namespace sums {

/// How generated tasks are written in the client's language.
struct Notation {
    /// A character for each operation.
    std::string operatorSymbols;
    std::string percentValue;
    std::string percentRate;

    std::string symbol(Operation operation) const;
};

/// Makes tasks at random: a pair of numbers or fractions, a chain of pairs that are added up, or a percentage.
class Generator {
public:
    Generator(const Parameters& parameters, const Notation& notation, base::Random& random)
        : parameters_(parameters), notation_(notation), random_(random) {}

    /// Throws if the ranges hold no numbers from which a task can be made.
    Task generateTask(const Ranges& ranges);

private:
    using Currency = base::Currency;

    struct Pair {
        Currency a;
        Currency b;
        Currency result;
    };

    Operation drawOperation();
    Pair drawSumOrDifference(Operation operation, const Ranges& ranges);
    bool fitsRules(const Pair& pair, Operation operation, const Range& resultRange) const;
    Pair drawProductOrQuotient(Operation operation, const Ranges& ranges);
    Task drawPercentage(Operation operation, const Ranges& ranges);
    Task drawFractions(Operation operation, const Ranges& ranges);

    double drawExact(const Range& range);
    Currency drawRounded(const Range& range);
    Currency drawTerm(const Range& range);
    Currency drawFactor(const Range& range);
    Currency drawFactorOtherThan(Currency last, const Range& range);

    std::string shown(Currency value) const { return formatNumber(value, parameters_.has(Option::DecimalComma)); }

    const Parameters& parameters_;
    const Notation& notation_;
    base::Random& random_;
    Pair last_{-999, -999, 0};
};

/// Whether a ten is passed on the way from `start` to `result`. Adding up to a full ten, or taking away from one, is
/// not: `larger` is the sum or the minuend.
bool crossesTen(base::Currency start, base::Currency result, base::Currency larger);

}  // namespace sums
