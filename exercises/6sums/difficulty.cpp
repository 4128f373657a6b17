#include "exercises/6sums/difficulty.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"

namespace sums {
namespace {

using base::Currency;

Range readRange(base::FieldReader& fields) {
    return {Currency(fields.number()), Currency(fields.number())};
}

bool inUse(const Parameters& parameters, Operand operand) {
    if (operand <= Operand::Addend2) return parameters.allows(Operation::Add);
    if (operand <= Operand::Subtrahend) return parameters.allows(Operation::Subtract);
    return parameters.allows(Operation::Multiply) || parameters.allows(Operation::Divide);
}

}  // namespace

Ranges readRanges(base::FieldReader& fields) {
    Ranges ranges{.result = readRange(fields)};
    for (Range& range : ranges.operands) range = readRange(fields);
    return ranges;
}

std::optional<RangeSteps> computeRangeSteps(const Parameters& parameters, const Ranges& ranges) {
    RangeSteps steps;
    for (int kind = 0; kind < operandKinds; ++kind) {
        const double width = (ranges.operands[kind].high - ranges.operands[kind].low).toDouble();
        const double step = base::ROUNDX(width / Difficulty::highestLevel, parameters.resultDecimals());
        if (parameters.operandDecimals == 0 && std::abs(step) < 1 && inUse(parameters, Operand(kind))) return {};
        steps[kind] = Currency(step);
    }
    return steps;
}

Difficulty::Difficulty(const Ranges& full, const std::optional<RangeSteps>& steps)
    : full_(full), ranges_(full), steps_(steps) {
    if (!steps) return;
    for (int kind = 0; kind < operandKinds; ++kind) {
        ranges_.operands[kind].high = full.operands[kind].low + (*steps)[kind] * levels_.level();
    }
}

void Difficulty::noteAnswer(bool right) {
    if (!steps_) return;
    const int levelBefore = levels_.level();
    levels_.note(right);
    for (int kind = 0; kind < operandKinds; ++kind) {
        Range& range = ranges_.operands[kind];
        const Currency moved = range.high + (*steps_)[kind] * (levels_.level() - levelBefore);
        range.high = std::max(range.low + 1, std::min(moved, full_.operands[kind].high));
    }
}

}  // namespace sums
