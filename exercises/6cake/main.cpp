// Cake cutting: a cake seen from above is cut into equal pieces with a knife that turns about its centre.

#include <algorithm>

#include "exercises/6cake/cake.h"
#include "exercises/6cake/forms.h"
#include "exercises/6cake/parameters.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/tally.h"

namespace cake {
namespace {

using formats::Feedback;

constexpr runtime::Profile profile{
    .logId = "6cake",
    .offer = runtime::Offer::Practice,
    // The palette is read as the start form loads, by a reader that reports its own faults.
    .startUp = {.colourTableChecked = false},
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
    .seconds = runtime::StoredSeconds::Single,
};

struct Setup {
    Parameters parameters;
    bool mouse = false;
    Knife knife;
};

/// Scores are 100 less the mean error per cent, and times are also per cut. A cut cake is neither right nor wrong,
/// so the result has no counts of answers (values 6 to 8) where the tally would store them.
void storeResult(runtime::Legend& legend, const Parameters& parameters, const runtime::Tally& tally) {
    const runtime::Totals& all = tally.all();
    legend.setCounts(formats::notMeasured, formats::notMeasured);
    legend.setFirstHalfWrong(formats::notMeasured);
    if (const auto halves = tally.halves()) {
        const runtime::Totals& first = halves->first;
        const int second = all.tasks - first.tasks;
        legend.setHalfScores(100 - first.points / first.tasks, 100 - (all.points - first.points) / second);
        const double firstCuts = first.counts[cutsMade];
        const double secondCuts = all.counts[cutsMade] - firstCuts;
        if (firstCuts > 0) legend.set(firstHalfSecondsPerCut, first.seconds / firstCuts);
        if (secondCuts > 0) legend.set(secondHalfSecondsPerCut, (all.seconds - first.seconds) / secondCuts);
    }
    if (all.tasks > 0) legend.setScore(100 - all.points / all.tasks);
    if (all.counts[cutsMade] > 0) {
        legend.setTimePerRight(std::min(runtime::longestStoredTime, all.seconds / all.counts[cutsMade]));
    }
    legend.setScoreLabel(parameters.texts[Text::ScoreLabel]);
}

const runtime::ExerciseTable<Setup, runtime::Tally> table{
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
        [](runtime::Session&, const Setup& setup, const runtime::Tally& tally) {
            return runtime::Ending{.tally = &tally, .legend = [&](runtime::Legend& legend) {
                                       storeResult(legend, setup.parameters, tally);
                                   }};
        },
};

}  // namespace
}  // namespace cake

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, cake::profile, cake::table);
}
