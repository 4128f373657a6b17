// Point to point: labelled points are clicked in the order of their labels, and each click links them.

#include "exercises/6dots/dots_form.h"
#include "exercises/6dots/parameters.h"
#include "exercises/6dots/score.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"

namespace dots {
namespace {

constexpr runtime::Profile profile{
    .logId = "6dots",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst},
    .results = {.bangOnCancel = true, .cancelReplaces = true},
};

/// The result texts stand for all the feedback that the evaluation of a task shows.
constexpr base::Flags<formats::Feedback> shownFeedback{formats::Feedback::Praise, formats::Feedback::ErrorText,
                                                       formats::Feedback::Solution, formats::Feedback::Spare};

const runtime::ExerciseTable<Parameters, RunTotals> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return readParameters(session); },
    .facts = [](const Parameters& parameters) { return runtime::RunFacts{.modeWord = parameters.options.word()}; },
    .load =
        [](runtime::Session& session, Parameters& parameters) {
            if ((session.settings.feedbackFlags.word() & shownFeedback.word()) != 0) {
                session.results.general.feedbackWord |= shownFeedback.word();
            }
            layOut(session, parameters);
        },
    .play = [](runtime::Session& session, Parameters& parameters) { return playDots(session, parameters); },
    .end =
        [](runtime::Session&, const Parameters& parameters, const RunTotals& totals) {
            return runtime::Ending{
                .legend = [&](runtime::Legend& legend) { totals.store(legend, parameters); },
                .feedbackLines = totals.feedbackLines(parameters),
            };
        },
};

}  // namespace
}  // namespace dots

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, dots::profile, dots::table);
}
