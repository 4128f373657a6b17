#include "exercises/6halt/score.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "runtime/tally.h"
#include "runtime/texts.h"

namespace halt {

Errors::Errors(int taskCount) : taskCount_(taskCount), halfTask_(runtime::halfTask(taskCount)) {}

void Errors::add(double error) {
    const double size = std::abs(error);
    ++tasks_;
    sum_ += size;
    if (tasks_ <= halfTask_) firstHalfSum_ += size;
    largest_ = std::max(largest_, size);
    smallest_ = std::min(smallest_, size);
}

void Errors::store(runtime::Legend& legend) const {
    const auto mean = [](double sum, int tasks) {
        return tasks > 0 ? std::min(sum / tasks, runtime::longestStoredTime) : formats::notMeasured;
    };
    legend.setScore(mean(sum_, taskCount_));
    legend.setHalfScores(mean(firstHalfSum_, halfTask_), mean(sum_ - firstHalfSum_, taskCount_ - halfTask_));
    legend.set(largestError, largest_);
    legend.set(smallestError, smallest_);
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
    return {runtime::fillIn(parameters.texts[Text::SmallestError], number(errors.smallest())),
            runtime::fillIn(parameters.texts[Text::LargestError], number(errors.largest()))};
}

}  // namespace halt
