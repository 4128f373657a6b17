// Reproduction: a figure drawn by a wandering pen is drawn again with the mouse, straight or mirrored.

#include <algorithm>

#include "exercises/6mimic/forms.h"
#include "exercises/6mimic/parameters.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"
#include "runtime/tally.h"

namespace mimic {
namespace {

using formats::Feedback;

constexpr runtime::Profile profile{
    .logId = "6mimic",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst},
    .results = {.layout = {.lists = {.help = {.atEnd = ""}}}, .cancelReplaces = true, .variantLetterAtStart = "V"},
    .practiceEnd = {.plainColours = true},
};

constexpr runtime::ResultPlan resultPlan{
    .definition = 5,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::HelpText},
    .feedback = {Feedback::FinalResult, Feedback::FinalComparison},
    .feedbackAlways = {Feedback::Praise, Feedback::ErrorText, Feedback::Solution, Feedback::Spare},
    .input = runtime::Input::Mouse,
    .used = {formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
};

void storeResult(runtime::Legend& legend, const Parameters& parameters, const MimicOutcome& outcome) {
    // A half without a task is not measured and leaves the other alone.
    const auto firstPercent = runtime::meanOver(outcome.first.percent, outcome.first.tasks);
    const auto secondPercent = runtime::meanOver(outcome.second.percent, outcome.second.tasks);
    const auto firstTime = runtime::meanOver(outcome.first.seconds, outcome.first.tasks);
    const auto secondTime = runtime::meanOver(outcome.second.seconds, outcome.second.tasks);
    legend.setScore(runtime::meanOfHalves(firstPercent, secondPercent).value_or(formats::notMeasured));
    legend.setHalfScores(firstPercent.value_or(formats::notMeasured), secondPercent.value_or(formats::notMeasured));
    const double meanTime = runtime::meanOfHalves(firstTime, secondTime).value_or(formats::notMeasured);
    legend.setMeanTime(meanTime == formats::notMeasured ? meanTime : std::min(meanTime, runtime::longestStoredTime));
    legend.setHalfTimes(firstTime.value_or(formats::notMeasuredReal), secondTime.value_or(formats::notMeasuredReal));
    if (parameters.askPicture) legend.setHelpCount(outcome.rejected);
    if (outcome.rejected > 0) legend.use(formats::RunState::Help);
}

const runtime::ExerciseTable<Parameters, MimicOutcome> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return readParameters(session); },
    .facts =
        [](const Parameters& parameters) {
            return runtime::RunFacts{.modeWord = parameters.options.word(), .helpText = true};
        },
    .play = [](runtime::Session& session, Parameters& parameters) { return playFigures(session, parameters); },
    .end =
        [](runtime::Session&, const Parameters& parameters, const MimicOutcome& outcome) {
            return runtime::Ending{
                .legend = [&](runtime::Legend& legend) { storeResult(legend, parameters, outcome); }};
        },
};

}  // namespace
}  // namespace mimic

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, mimic::profile, mimic::table);
}
