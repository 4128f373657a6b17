// Reproduction: a figure drawn by a wandering pen is drawn again with the mouse, straight or mirrored.

#include <algorithm>

#include "exercises/6mimic/forms.h"
#include "exercises/6mimic/parameters.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/tally.h"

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
    .seconds = runtime::StoredSeconds::Single,
};

/// The run's score and mean time are the means of its halves' means, so the legend gives them, and the record has no
/// counts of answers (values 5 to 8): the tally's counts and mean times are not the result's.
void storeResult(runtime::Legend& legend, const Parameters& parameters, const runtime::Tally& tally) {
    // A run of one task has no first half: its task is the second, and the missing half leaves the other alone.
    runtime::Totals first{.tasks = 0};
    runtime::Totals second = tally.all();
    if (const auto halves = tally.halves()) {
        first = halves->first;
        second = halves->second;
    }
    const auto firstPercent = runtime::meanOver(first.points, first.tasks);
    const auto secondPercent = runtime::meanOver(second.points, second.tasks);
    const auto firstTime = runtime::meanOver(first.seconds, first.tasks);
    const auto secondTime = runtime::meanOver(second.seconds, second.tasks);
    legend.setScore(runtime::meanOfHalves(firstPercent, secondPercent).value_or(formats::notMeasured));
    legend.setHalfScores(firstPercent.value_or(formats::notMeasured), secondPercent.value_or(formats::notMeasured));
    const double meanTime = runtime::meanOfHalves(firstTime, secondTime).value_or(formats::notMeasured);
    legend.setMeanTime(meanTime == formats::notMeasured ? meanTime : std::min(meanTime, runtime::longestStoredTime));
    legend.setHalfTimes(firstTime.value_or(formats::notMeasuredReal), secondTime.value_or(formats::notMeasuredReal));
    const int rejected = tally.all().helps;
    if (parameters.askPicture) legend.setHelpCount(rejected);
    if (rejected > 0) legend.use(formats::RunState::Help);
}

const runtime::ExerciseTable<Parameters, runtime::Tally> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return readParameters(session); },
    .facts =
        [](const Parameters& parameters) {
            return runtime::RunFacts{.modeWord = parameters.options.word(), .helpText = true};
        },
    .play = [](runtime::Session& session, Parameters& parameters) { return playFigures(session, parameters); },
    .end =
        [](runtime::Session&, const Parameters& parameters, const runtime::Tally& tally) {
            return runtime::Ending{.legend = [&](runtime::Legend& legend) { storeResult(legend, parameters, tally); }};
        },
};

}  // namespace
}  // namespace mimic

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, mimic::profile, mimic::table);
}
