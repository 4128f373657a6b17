#include "exercises/6sums/fractions.h"

#include <numeric>

#include "base/text.h"

namespace sums {
namespace {

int commonFactor(Fraction fraction) {
    return fraction.numerator > 0 ? std::gcd(fraction.numerator, fraction.denominator) : 1;
}

Fraction cancelled(Fraction fraction, int factor) {
    return {fraction.numerator / factor, fraction.denominator / factor};
}

Fraction reduceFraction(Fraction fraction) {
    return cancelled(fraction, commonFactor(fraction));
}

Fraction calculate(Fraction first, Operation operation, Fraction second) {
    if (operation == Operation::Multiply) {
        return {first.numerator * second.numerator, first.denominator * second.denominator};
    }
    if (operation == Operation::Divide) {
        return {first.numerator * second.denominator, first.denominator * second.numerator};
    }
    const int commonDenominator = std::lcm(first.denominator, second.denominator);
    const auto expanded = [&](Fraction part) { return part.numerator * (commonDenominator / part.denominator); };
    return {expanded(first) + (operation == Operation::Add ? 1 : -1) * expanded(second), commonDenominator};
}

/// The first form and the last two: the steps between them would make the line too long.
std::string solutionOf(std::vector<std::string> forms) {
    if (forms.size() > 3) forms.erase(forms.begin() + 1, forms.end() - 2);
    return base::join(forms, " = ");
}

}  // namespace

std::string Fraction::text() const {
    return base::format("%d/%d", numerator, denominator);
}

std::vector<std::string> answerForms(Fraction result) {
    std::vector forms{result.text()};
    for (int factor = 2; commonFactor(result) > 1; ++factor) {
        while (commonFactor(result) % factor == 0) {
            result = cancelled(result, factor);
            forms.push_back(result.text());
        }
    }
    if (result.numerator >= result.denominator || result.numerator == 0) {
        const Fraction rest{result.numerator % result.denominator, result.denominator};
        const std::string wholePart = std::to_string(result.numerator / result.denominator);
        forms.push_back(rest.numerator == 0 ? wholePart : wholePart + " " + rest.text());
    }
    return forms;
}

Task fractionTask(Fraction first, Operation operation, std::string_view symbol, Fraction second) {
    // Cancelling would only make a sum or a difference with equal denominators harder.
    if (operation > Operation::Subtract || first.denominator != second.denominator) {
        first = reduceFraction(first);
        second = reduceFraction(second);
    }
    const std::vector<std::string> forms = answerForms(calculate(first, operation, second));
    return {.line = first.text() + " " + std::string(symbol) + " " + second.text(),
            .fractionAnswers = forms,
            .solutionText = solutionOf(forms)};
}

}  // namespace sums
