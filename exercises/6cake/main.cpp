// Cake cutting: a cake seen from above is cut into equal pieces with a knife that turns about its centre.

#include <algorithm>

#include "exercises/6cake/forms.h"
#include "exercises/6cake/parameters.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"
#include "runtime/tally.h"

namespace cake {
namespace {

using formats::Feedback;

constexpr runtime::Profile profile{
    .logId = "6cake",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst,
               .missingFiles = runtime::MissingFiles::NotOpened,
               .reading = {.texts = "module1:prbinput2"}},
    .results = {.cancelReplaces = true},
    .start = {.titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 210, .pointSize = 14.25, .continueBounds = {430, 420, 80, 30}},
};

inline constexpr formats::DefinedValue firstHalfSecondsPerCut = formats::value15;
inline constexpr formats::DefinedValue secondHalfSecondsPerCut = formats::value28;

constexpr runtime::ResultPlan resultPlan{
    .definition = 5,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {Feedback::FinalResult, Feedback::FinalComparison},
    .feedbackAlways = {Feedback::Praise, Feedback::ErrorText, Feedback::Solution, Feedback::Spare},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::Praise, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
};

struct Setup {
    Parameters parameters;
    bool mouse = false;
    Knife knife;
};

/// Scores are 100 less the mean error per cent; times are per task and per cut, each at most 9999.
void storeResult(runtime::Legend& legend, const Parameters& parameters, const CakeOutcome& outcome) {
    const Sums& all = outcome.all;
    const Sums& first = outcome.firstHalf;
    const int tasks = all.tasks;
    const int second = all.tasks - first.tasks;
    if (tasks > 1 && first.tasks > 0 && second > 0) {
        legend.setHalfScores(100 - first.error / first.tasks, 100 - (all.error - first.error) / second);
        legend.setHalfTimes(first.seconds / first.tasks, (all.seconds - first.seconds) / second);
        if (first.cuts > 0) legend.set(firstHalfSecondsPerCut, first.seconds / first.cuts);
        if (all.cuts - first.cuts > 0) {
            legend.set(secondHalfSecondsPerCut, (all.seconds - first.seconds) / (all.cuts - first.cuts));
        }
    }
    if (tasks > 0) {
        legend.setScore(100 - all.error / tasks);
        legend.setMeanTime(std::min(runtime::longestStoredTime, all.seconds / tasks));
    }
    if (all.cuts > 0) legend.setTimePerRight(std::min(runtime::longestStoredTime, all.seconds / all.cuts));
    legend.setScoreLabel(parameters.texts[Text::ScoreLabel]);
}

const runtime::ExerciseTable<Setup, CakeOutcome> table{
    .plan = resultPlan,
    .read =
        [](runtime::Session& session) {
            return Setup{readParameters(session), session.commandLine.mousePresent, {}};
        },
    .facts =
        [](const Setup& setup) {
            runtime::RunFacts facts{.modeWord = setup.parameters.options.word()};
            if (setup.mouse) facts.offered = {formats::RunState::MouseOrKeys};
            return facts;
        },
    .play = [](runtime::Session& session, Setup& setup) { return playCakes(session, setup.parameters, setup.knife); },
    .end =
        [](runtime::Session&, const Setup& setup, const CakeOutcome& outcome) {
            return runtime::Ending{
                .legend = [&](runtime::Legend& legend) { storeResult(legend, setup.parameters, outcome); }};
        },
};

}  // namespace
}  // namespace cake

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, cake::profile, cake::table);
}
