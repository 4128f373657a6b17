// Point to point: labelled points are clicked in the order of their labels, and each click links them.

#include "exercises/6dots/dots_form.h"
#include "exercises/6dots/parameters.h"
#include "exercises/6dots/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace dots {
namespace {

/// The score is the seconds per point, with the seconds of the alternative added for each fault.
constexpr runtime::ResultPlan resultPlan{
    .definition = 15,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::Praise, formats::Feedback::ErrorText,
                 formats::Feedback::Solution, formats::Feedback::Spare, formats::Feedback::FinalResult},
    .input = runtime::Input::Mouse,
    .used = {formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
};

constexpr runtime::Profile profile{
    .logId = "6dots",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst},
    .results = {.bangOnCancel = true, .cancelReplaces = true},
};

/// The result texts stand for all the feedback that the evaluation of a task shows.
constexpr base::Flags<formats::Feedback> shownFeedback{formats::Feedback::Praise, formats::Feedback::ErrorText,
                                                       formats::Feedback::Solution, formats::Feedback::Spare};

struct Setup {
    Parameters parameters;
    /// The settings ask for any of the result texts.
    bool feedbackShown = false;
};

const runtime::ExerciseTable<Setup, runtime::Tally> table{
    .plan = resultPlan,
    .read =
        [](runtime::Session& session) {
            return Setup{.parameters = readParameters(session),
                         .feedbackShown = (session.settings.feedbackFlags.word() & shownFeedback.word()) != 0};
        },
    .facts =
        [](const Setup& setup) {
            return runtime::RunFacts{
                .modeWord = setup.parameters.options.word(),
                .feedbackAlways = setup.feedbackShown ? shownFeedback : base::Flags<formats::Feedback>{},
                // The mean times are per point.
                .answersPerTask = setup.parameters.pointCount()};
        },
    .load = [](runtime::Session&, Setup& setup) { layOut(setup.parameters); },
    .play = [](runtime::Session& session, Setup& setup) { return playDots(session, setup.parameters); },
    .end =
        [](runtime::Session&, const Setup& setup, const runtime::Tally& tally) {
            return runtime::Ending{
                .tally = &tally,
                .legend = [&](runtime::Legend& legend) { storeScore(legend, tally, setup.parameters); },
                .feedbackLines = feedbackLines(tally, setup.parameters),
            };
        },
};

}  // namespace
}  // namespace dots

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, dots::profile, dots::table);
}
