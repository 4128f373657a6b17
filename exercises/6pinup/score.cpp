#include "exercises/6pinup/score.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/result_plan.h"

namespace pinup {

constexpr runtime::PointsRule pointsRule{.tallyPointsPerPoint = 5, .halves = runtime::PointsRule::Halves::Remainder};

constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::FinalResult},
    .input = runtime::Input::Mouse,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::Score},
    .points = pointsRule,
    .shortRunIsSecondHalf = true,
    // The start form notes the mouse bit once the alternative is known to be one of this program's.
    .noted = {.states = runtime::RecordStep::Loaded},
};

int demoMinutes(double demoSeconds) {
    return std::max(0, base::toInt(demoSeconds / 60));
}

double startPoints(double demoSeconds) {
    return pointsRule.start - demoMinutes(demoSeconds);
}

runtime::Totals taskTotals(int rightTags, int tagCount, double seconds) {
    return {
        .right = rightTags, .wrong = tagCount - rightTags, .seconds = seconds, .points = rightTags * 100.0 / tagCount};
}

std::vector<std::string> feedbackLines(std::string_view percentLine, std::string_view demoLine, double meanPercent,
                                       double demoSeconds) {
    std::vector<std::string> lines{base::replace(percentLine, " /", base::str(base::ROUNDX(meanPercent, 2)))};
    if (demoSeconds > 0) lines.push_back(base::replace(demoLine, " /", base::str(base::ROUNDX(demoSeconds, 2))) + ".");
    return lines;
}

}  // namespace pinup
