#include "exercises/6halt/score.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "runtime/run/ending.h"
#include "runtime/run/tally.h"
#include "runtime/run/texts.h"

namespace halt {

void Errors::add(double error) {
    largest = std::max(largest, std::abs(error));
    smallest = std::min(smallest, std::abs(error));
}

void Errors::store(runtime::Legend& legend) const {
    const auto mean = [](double sum, int tasks) {
        return tasks > 0 ? std::min(sum / tasks, runtime::longestStoredTime) : formats::notMeasured;
    };
    const runtime::Totals& all = tally.all();
    // A run of one task has no first half: its task is the second.
    runtime::Totals first{.tasks = 0};
    if (const auto halves = tally.halves()) first = halves->first;
    legend.setScore(mean(all.points, all.tasks));
    legend.setHalfScores(mean(first.points, first.tasks), mean(all.points - first.points, all.tasks - first.tasks));
    legend.set(largestError, largest);
    legend.set(smallestError, smallest);
}

double listEntry(double error) {
    return std::clamp(base::ROUNDX(error, 2), -999.99, 9999.99);
}

std::string displayPicture(int decimals) {
    return "###." + std::string(decimals, '#');
}

void storeLegend(runtime::Legend& legend, const Parameters& parameters, const Errors& errors) {
    errors.store(legend);
    if (parameters.digital()) {
        legend.set(lowestTarget, parameters.decimals);
    } else {
        legend.set(lowestTarget, parameters.minTarget);
        legend.set(highestTarget, parameters.maxTarget);
    }
    // Values 13 and 14: the seconds of a step of the hand, and those before the next task comes by itself.
    legend.setHalfTimes(parameters.digital() ? formats::notMeasuredReal : parameters.stepSeconds,
                        parameters.continueDelay);
}

std::vector<std::string> feedbackLines(const Parameters& parameters, const Errors& errors) {
    const auto number = [&](double error) {
        // The digital clock's numbers keep the display's places and blanks.
        return parameters.digital() ? base::FORMATPBDLL(displayPicture(parameters.decimals), error)
                                    : base::numberText(base::ROUNDX(error, 1));
    };
    return {runtime::fillIn(parameters.texts[Text::SmallestError], number(errors.smallest)),
            runtime::fillIn(parameters.texts[Text::LargestError], number(errors.largest))};
}

}  // namespace halt
