#include "exercises/6lore/score.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/texts.h"

namespace lore {

/// Everyone starts with 100 points, and a solved task earns 20, a fifth of its per cent; the alternative's reference
/// time costs a point. The halves share the points to start with, and the second gets what the first leaves.
constexpr runtime::PointsRule pointsRule{.tallyPointsPerPoint = 5, .halves = runtime::PointsRule::Halves::Remainder};

constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::FinalResult},
    .input = runtime::Input::MouseOrKeys,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::Score},
    .points = pointsRule,
    // A run of one task has no half-way task: that task is all of the second half.
    .shortRunIsSecondHalf = true,
    .noted = {.lists = runtime::RecordStep::Loaded, .states = runtime::RecordStep::Loaded},
};

namespace {

double secondsOf(const std::optional<Demonstration>& demonstration) {
    return demonstration ? std::max(demonstration->seconds, 0.0) : 0;
}

void storeLegend(runtime::Legend& legend, const Parameters& parameters,
                 const std::optional<Demonstration>& demonstration, const runtime::Tally& tally) {
    if (demonstration) {
        legend.set(demoSecondsSpent, demonstration->seconds);
        legend.set(demoSecondsAllowed, demonstration->allowed);
    }
    const int cellsShown = parameters.cellCount() * tally.all().tasks;
    if (parameters.mode != Mode::Marking) return legend.set(boxesShown, cellsShown);
    legend.set(picturesShown, cellsShown);
    legend.set(furtherTotal, 0);
    if (const auto halves = tally.halves()) {
        legend.set(firstHalfFurtherTotal, 0);
        legend.set(firstHalfRightPictures, halves->first.right);
    }
}

std::vector<std::string> feedbackLines(const runtime::Session& session, const Lesson& lesson,
                                       const runtime::Totals& totals, double demoSeconds) {
    const double percent = base::ROUNDX(totals.points / totals.tasks, 2);
    std::vector lines{runtime::fillIn(lesson.texts[Text::FeedbackPercent], base::numberText(percent))};
    if (demoSeconds > 0) {
        lines.push_back(lesson.texts[Text::FeedbackDemoTime] + base::str(base::ROUNDX(demoSeconds, 2)) +
                        session.texts.timeUnit);
    }
    return lines;
}

}  // namespace

runtime::RunFacts runFacts(const Parameters& parameters) {
    const bool mouseOnly = parameters.mode != Mode::Sorting;
    const bool everyCellCounts = parameters.mode == Mode::Sorting || parameters.mode == Mode::Marking;
    return {.modeWord = parameters.options.word(),
            .lists = mouseOnly ? base::Flags{formats::ListFlag::Items} : base::Flags<formats::ListFlag>{},
            .offered = mouseOnly ? base::Flags{formats::RunState::Mouse} : base::Flags<formats::RunState>{},
            .secondsPerPoint = parameters.refTime,
            .answersPerTask = everyCellCounts ? parameters.cellCount() : 1};
}

runtime::Ending resultEnding(const runtime::Session& session, const Lesson& lesson,
                             const std::optional<Demonstration>& demonstration, const runtime::Tally& tally,
                             Ending ending) {
    const double demoSeconds = secondsOf(demonstration);
    const bool final = ending == Ending::Final;
    return {
        .tally = &tally,
        .legend =
            [&lesson, &demonstration, &tally, final](runtime::Legend& legend) {
                storeLegend(legend, lesson.parameters, demonstration, tally);
                if (!final) legend.setLines({formats::ResultLine::Heading});
            },
        .feedbackLines = final ? feedbackLines(session, lesson, tally.all(), demoSeconds) : std::vector<std::string>{},
        .startPoints = pointsRule.start - demoSeconds / 60};
}

}  // namespace lore
