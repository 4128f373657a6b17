#include "exercises/6seek/score.h"

#include <algorithm>

#include "base/code_page.h"

namespace seek {

void storeCountLegend(runtime::Legend& legend, const CountParameters& parameters,
                      const std::vector<double>& deviations) {
    legend.set(largestField, parameters.rows * parameters.columns);
    legend.set(smallestField,
               (parameters.rows - parameters.rowSpread) * (parameters.columns - parameters.columnSpread));
    legend.setHalfTimes(parameters.showSeconds, formats::notMeasuredReal);
    const int tasks = static_cast<int>(deviations.size());
    if (tasks == 0) return;
    const auto capped = [](double value) { return std::min(value, runtime::longestStoredTime); };
    const int firstHalf = tasks / 2;
    double first = 0, second = 0;
    for (int task = 0; task < tasks; ++task) (task < firstHalf ? first : second) += deviations[task];
    legend.setScore(capped((first + second) / tasks));
    legend.setHalfScores(firstHalf > 0 ? capped(first / firstHalf) : formats::notMeasured,
                         capped(second / (tasks - tasks / 2.0)));
}

void storeSymbolLegend(runtime::Legend& legend, const SymbolParameters& parameters, char lastTarget,
                       base::CodePage page) {
    const int rows = parameters.fieldRows();
    legend.set(symbolPlaces, rows * parameters.columns);
    legend.set(letterPlaces, parameters.has(SymbolOption::LetterLines) ? parameters.letterLineWidth / 8 * rows
                                                                       : rows * parameters.columns);
    // Values 13 and 14 hold no half times here: 14 is the pause after an answer.
    legend.setHalfTimes(formats::notMeasuredReal, parameters.pause);
    if (lastTarget != 0) legend.setScoreLabel(base::decode(std::string(1, lastTarget), page));
}

}  // namespace seek
