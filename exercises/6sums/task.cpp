#include "exercises/6sums/task.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"

namespace sums {
namespace {

/// Beyond this an answer does not fit a Currency, and can only be wrong.
constexpr double largestAnswer = 9e14;

std::string removeBlanks(std::string_view text) {
    return base::replace(text, " ", "");
}

/// A product stays under the root sign.
size_t radicandLength(std::string_view text) {
    for (const char end : {'+', '-', ':', '='}) {
        if (const size_t position = text.find(end); position != text.npos) return position;
    }
    return text.size();
}

}  // namespace

bool Task::accepts(std::string_view typed) const {
    if (fractionAnswers.empty()) {
        const double value = typedValue(typed);
        return std::abs(value) < largestAnswer && base::Currency(value) == answerValue;
    }
    // The blank of a mixed number is easily missed or doubled.
    return std::ranges::any_of(fractionAnswers,
                               [&](const std::string& form) { return removeBlanks(form) == removeBlanks(typed); });
}

double typedValue(std::string_view typed) {
    return base::val(base::replace(typed, ",", "."));
}

std::string formatNumber(base::Currency value, bool decimalComma) {
    std::string text = base::numberText(value);
    if (text.starts_with(".") || text.starts_with("-.")) text.insert(text.find('.'), "0");
    return decimalComma ? base::replace(text, ".", ",") : text;
}

PrintedLine splitRoots(std::string_view line) {
    PrintedLine printed;
    for (size_t sign; (sign = line.find(rootSign)) != line.npos;) {
        printed.text += line.substr(0, sign);
        line.remove_prefix(sign + rootSign.size());
        const std::string radicand(line.substr(0, radicandLength(line)));
        line.remove_prefix(radicand.size());
        printed.roots.push_back({printed.text, radicand});
        printed.text += "  " + radicand;
    }
    printed.text += line;
    return printed;
}

}  // namespace sums
