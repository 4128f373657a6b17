#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/currency.h"

namespace sums {

/// A task of one line, such as "12 + 7 = ".
struct Task {
    std::string line;
    base::Currency answerValue;
    /// Of a fraction task: the ways of writing the result that count, from the uncancelled one on.
    std::vector<std::string> fractionAnswers;
    /// What is shown after a wrong answer.
    std::string solutionText;
    /// The solution text is a whole calculation, and needs a line of its own.
    bool workedOut = false;
    /// What the result's list keeps of the task.
    int item = 0;

    bool accepts(std::string_view typed) const;
};

/// The number with which an answer begins, whether it has a decimal point or a comma.
double typedValue(std::string_view typed);

/// A number as tasks show it, with a zero before the decimals.
std::string formatNumber(base::Currency value, bool decimalComma);

inline constexpr std::string_view rootSign = "√";

/// A task's line with two blanks in place of each root sign, which is drawn there.
struct PrintedLine {
    struct Root {
        /// All of the text up to the blanks.
        std::string before;
        std::string radicand;
    };

    std::string text;
    std::vector<Root> roots;
};

PrintedLine splitRoots(std::string_view line);

}  // namespace sums
