#include "exercises/6coins/score.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/texts.h"

namespace coins {
namespace {

constexpr double largestDeviation = 999999;

/// A count as the feedback line has it, with a blank before it.
std::string numberText(int count) {
    return " " + std::to_string(count);
}

}  // namespace

constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::FinalResult,
                 formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points =
        runtime::PointsRule{
            .perRight = 20, .perPoint = 10, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum},
    // A run of one task has no first half: its gain and mean time are those of the second.
    .shortRunIsSecondHalf = true,
    // The lists enter the record once the mouse is checked.
    .noted = {.lists = runtime::RecordStep::Loaded},
};

runtime::RunFacts runFacts(const Parameters& parameters) {
    using formats::RunState;
    runtime::RunFacts facts{.modeWord = parameters.options.word(),
                            .variantLetter = parameters.variantLetter,
                            .adaptive = parameters.adaptive,
                            .secondsPerPoint = parameters.secondsPerPoint};
    if (parameters.byMouse()) {
        facts.offered.set(RunState::Mouse);
        facts.used.set(RunState::Mouse);
    } else if (parameters.mousePresent) {
        facts.offered.set(RunState::MouseOrKeys);
    }
    return facts;
}

runtime::Ending ending(const Parameters& parameters, const Money& money, const runtime::Tally& tally) {
    runtime::Ending result{.tally = &tally};
    const int notFewest = static_cast<int>(tally.all().points);
    const auto halves = tally.halves();
    const int firstHalf = halves ? static_cast<int>(halves->first.points) : 0;
    if (parameters.fewest() && notFewest > 0) {
        result.feedbackLines = {
            runtime::fillIn(parameters.texts[Text::FeedbackLine], numberText(notFewest), numberText(firstHalf))};
    }
    result.legend = [&parameters, &money, &tally, notFewest, firstHalf](runtime::Legend& legend) {
        legend.set(lastPieceIndex, money.lastCoin);
        legend.set(upperAmount, static_cast<int>(money.paidAmount()));
        if (parameters.fewest()) {
            legend.set(firstHalfNotFewest, firstHalf);
            legend.set(secondHalfNotFewest, notFewest - firstHalf);
        }
        if (parameters.measuresDeviation()) {
            legend.set(deviationStored, std::min(largestDeviation, tally.all().counts[deviation] / 100.0));
        }
        if (const std::optional<int> level = money.level()) legend.setLevel(*level);
    };
    return result;
}

}  // namespace coins
