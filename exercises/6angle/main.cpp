// Angles: an angle is drawn at any turn, and the client types its size in degrees or in radians.

#include "exercises/6angle/angle_form.h"
#include "exercises/6angle/parameters.h"
#include "exercises/6angle/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"

namespace angle {
namespace {

constexpr runtime::Profile profile{
    .logId = "6angle",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst},
    .results = {.layout = {.lists = {.help = {.atEnd = ""}}}, .cancelReplaces = true},
    .start = {.titleLimits = {.risesByWidth = true}},
    .practiceEnd = {.textTop = 164},
};

const runtime::ExerciseTable<Parameters, runtime::Tally> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return readParameters(session); },
    .facts =
        [](const Parameters& parameters) {
            return runtime::RunFacts{.modeWord = parameters.options.word(), .helpText = true};
        },
    .load =
        [](runtime::Session& session, Parameters&) {
            if (session.has(formats::RunMode::HelpOnRequest)) runtime::noteOffer(session, formats::RunState::Help);
        },
    .play = [](runtime::Session& session, Parameters& parameters) { return playAngles(session, parameters); },
    .end =
        // The mean error is the score; the record has no counts of answers (values 5 to 8), so the legend stores
        // the means itself.
    [](runtime::Session& session, const Parameters&, const runtime::Tally& tally) {
        return runtime::Ending{.legend = [&session, &tally](runtime::Legend& legend) {
            storeResult(legend, tally, session.has(formats::RunMode::HelpOnRequest));
        }};
    },
};

}  // namespace
}  // namespace angle

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, angle::profile, angle::table);
}
