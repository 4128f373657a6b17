#include "exercises/6addup/score.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/result_plan.h"

namespace addup {

constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::FinalResult},
    .input = runtime::Input::Mouse,
    .used = {formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .shortRunIsSecondHalf = true,
};

double demoMinutes(double demoSeconds) {
    return std::max(0.0f, static_cast<float>(demoSeconds / 60));
}

double runScore(const runtime::Totals& totals, double secondsPerPoint, double demoMinutes) {
    return 100 + totals.points / 5 - totals.seconds / secondsPerPoint - demoMinutes;
}

double firstHalfScore(const runtime::Totals& firstHalf, double secondsPerPoint, double demoMinutes) {
    return runScore(firstHalf, secondsPerPoint, demoMinutes) - 50 - demoMinutes / 2;
}

runtime::Totals taskTotals(int rightRows, int rowCount, double seconds) {
    return {.right = rightRows,
            .wrong = rowCount - rightRows,
            .seconds = seconds,
            .points = static_cast<float>(rightRows * 100.0f / rowCount)};
}

std::vector<std::string> feedbackLines(std::string_view percentLine, std::string_view demoLine, double meanPercent,
                                       double demoSeconds) {
    std::vector<std::string> lines{base::replace(percentLine, " /", base::str(base::ROUNDX(meanPercent, 2)))};
    if (demoSeconds > 0) lines.push_back(base::replace(demoLine, " /", base::str(base::ROUNDX(demoSeconds, 2))) + ".");
    return lines;
}

}  // namespace addup
