#include "exercises/6sums/generator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6sums/fractions.h"
#include "runtime/run/texts.h"

namespace sums {
namespace {

using base::Currency;

constexpr int maxAttempts = 401;

long long nearestWhole(Currency value) {
    return static_cast<long long>(base::roundHalfEven(value.toDouble()));
}

Currency drawNonZero(auto draw) {
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        if (const Currency value = draw(); value != 0) return value;
    }
    throw std::runtime_error("a range of numbers gives only 0");
}

/// The first whole number from `least` on of which `part` is a whole percentage.
std::optional<Currency> percentageBase(Currency part, Currency least) {
    constexpr int searched = 100000;
    const long long hundredfold = nearestWhole(part * 100);
    const long long first = nearestWhole(least);
    for (long long whole = first; whole <= std::min(std::abs(hundredfold), first + searched); ++whole) {
        if (whole != 0 && hundredfold % whole == 0) return whole;
    }
    return std::nullopt;
}

}  // namespace

std::string Notation::symbol(Operation operation) const {
    return base::mid(operatorSymbols, static_cast<int>(operation), 1);
}

bool crossesTen(Currency start, Currency result, Currency larger) {
    const long long tensApart = std::abs(nearestWhole(start) / 10 - nearestWhole(result) / 10);
    return tensApart > 1 || (tensApart == 1 && nearestWhole(larger) % 10 != 0);
}

Task Generator::generateTask(const Ranges& ranges) {
    const int operandCount = parameters_.operandCount();
    const bool fractions = parameters_.has(Mode::Fractions);
    // Long chains need the room.
    const std::string gap = operandCount < 4 ? " " : "";

    Task task;
    if (operandCount % 2 != 0) {
        task.answerValue = Currency(std::floor(drawExact(ranges[Operand::Addend1])));
        task.line = task.solutionText = shown(task.answerValue);
    }
    Operation highest = Operation::Add;
    for (int pairs = operandCount / 2; pairs > 0; --pairs) {
        const Operation operation = drawOperation();
        highest = std::max(highest, operation);
        if (fractions) {
            task = drawFractions(operation, ranges);
        } else if (operation >= Operation::PercentValue) {
            task = drawPercentage(operation, ranges);
        } else {
            last_ = operation <= Operation::Subtract ? drawSumOrDifference(operation, ranges)
                                                     : drawProductOrQuotient(operation, ranges);
            if (!task.line.empty()) task.line += gap + notation_.symbol(Operation::Add) + gap;
            task.line += shown(last_.a) + gap + notation_.symbol(operation) + gap + shown(last_.b);
            task.answerValue += last_.result;
            task.solutionText = shown(task.answerValue);
            task.workedOut = false;
        }
    }
    task.line += operandCount > 2 || task.workedOut || fractions ? "=" : " = ";
    task.item = operandCount * 100 + fractions * 10 + static_cast<int>(highest);
    return task;
}

Operation Generator::drawOperation() {
    const std::vector<Operation> allowed = parameters_.operations();
    return allowed.empty() ? Operation::Add : random_.pick(allowed);
}

Generator::Pair Generator::drawSumOrDifference(Operation operation, const Ranges& ranges) {
    const bool adding = operation == Operation::Add;
    const bool largerFirst =
        adding ? parameters_.modeWord2.hasAny({Option::LargerFirst, Option::NoTensCrossing, Option::NeedTensCrossing})
               : !parameters_.has(Mode::AllowNegative);
    // If no pair keeps the rules the last one is taken: it is still a task with a right answer.
    for (int attempt = 1;; ++attempt) {
        Currency a = drawTerm(ranges[adding ? Operand::Addend1 : Operand::Minuend]);
        Currency b = drawTerm(ranges[adding ? Operand::Addend2 : Operand::Subtrahend]);
        b = std::max(b, -b);
        if (largerFirst && b > a) std::swap(a, b);
        const Pair pair{a, b, adding ? a + b : a - b};
        if (attempt == maxAttempts || fitsRules(pair, operation, ranges.result)) return pair;
    }
}

bool Generator::fitsRules(const Pair& pair, Operation operation, const Range& resultRange) const {
    if (pair.result < resultRange.low || pair.result > resultRange.high) return false;
    if (pair.a == last_.a && pair.b == last_.b && !parameters_.has(Option::AllowRepeat)) return false;
    const bool crosses = crossesTen(pair.a, pair.result, operation == Operation::Add ? pair.result : pair.a);
    if (parameters_.has(Option::NeedTensCrossing)) return crosses;
    return !(crosses && parameters_.has(Option::NoTensCrossing));
}

Generator::Pair Generator::drawProductOrQuotient(Operation operation, const Ranges& ranges) {
    const Currency a = drawFactor(ranges[Operand::Factor1]);
    const Currency b = drawFactor(ranges[Operand::Factor2]);
    return operation == Operation::Multiply ? Pair{a, b, a * b} : Pair{a * b, b, a};
}

Task Generator::drawPercentage(Operation operation, const Ranges& ranges) {
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const Currency part = drawFactorOtherThan(last_.a, ranges[Operand::Factor1]);
        const Currency multiple = drawFactorOtherThan(last_.b, ranges[Operand::Factor2]);
        const std::optional<Currency> whole = percentageBase(part, part * multiple);
        if (!whole) continue;

        last_ = {part, multiple, *whole};
        const Currency rate = part * 100 / *whole;
        const bool valueAsked = operation == Operation::PercentValue;
        const std::string given = shown(valueAsked ? rate : part);
        const Currency asked = valueAsked ? part : rate;
        const std::string& pattern = valueAsked ? notation_.percentValue : notation_.percentRate;
        return {.line = runtime::fillIn(pattern, given, shown(*whole)),
                .answerValue = asked,
                .solutionText = given + notation_.symbol(Operation::Multiply) + shown(valueAsked ? *whole : 100) +
                                notation_.symbol(Operation::Divide) + shown(valueAsked ? 100 : *whole) + "=" +
                                shown(asked),
                .workedOut = true};
    }
    throw std::runtime_error("the ranges give no whole percentage");
}

Task Generator::drawFractions(Operation operation, const Ranges& ranges) {
    const auto drawWhole = [&](Operand operand) { return base::toInt16(drawExact(ranges[operand])); };
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        Fraction first{drawWhole(Operand::Addend1)};
        Fraction second{drawWhole(Operand::Addend2)};
        first.denominator = drawWhole(Operand::Factor1);
        second.denominator = drawWhole(Operand::Factor2);
        if (first.denominator <= 0 || second.denominator <= 0 || first.compare(second) == 0) continue;

        // With the larger one first, no difference is negative.
        if (first.compare(second) < 0) std::swap(first, second);
        if (operation == Operation::Divide && second.numerator <= 0) continue;
        return fractionTask(first, operation, notation_.symbol(operation), second);
    }
    throw std::runtime_error("the ranges give no two different fractions");
}

double Generator::drawExact(const Range& range) {
    return range.low.toDouble() + random_.unit() * (range.high - range.low).toDouble();
}

Currency Generator::drawRounded(const Range& range) {
    return Currency(base::ROUNDX(Currency(drawExact(range)).toDouble(), parameters_.operandDecimals));
}

Currency Generator::drawTerm(const Range& range) {
    const auto draw = [&] { return std::max(range.low, std::min(drawRounded(range), range.high)); };
    return parameters_.has(Option::AllowZero) ? draw() : drawNonZero(draw);
}

Currency Generator::drawFactor(const Range& range) {
    return drawNonZero([&] { return drawRounded(range); });
}

Currency Generator::drawFactorOtherThan(Currency last, const Range& range) {
    for (int attempt = 1;; ++attempt) {
        const Currency factor = drawFactor(range);
        if (factor != last || parameters_.has(Option::AllowRepeat) || attempt == maxAttempts) return factor;
    }
}

}  // namespace sums
