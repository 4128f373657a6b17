// Stop the clock: a hand going round a dial, or a display of seconds, is stopped at a named position or time.

#include "exercises/6halt/forms.h"
#include "exercises/6halt/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/feedback.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace halt {
namespace {

/// The score is the mean error, in positions of the hand or in seconds; the list holds each signed error.
constexpr runtime::ResultPlan resultPlan{
    .definition = 23,
    .lists = {formats::ListFlag::Times},
    .feedback = {formats::Feedback::FinalComparison},
    .feedbackAlways = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                       formats::Feedback::AnswerTime, formats::Feedback::Spare},
    .input = runtime::Input::MouseOrKeys,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
};

constexpr runtime::Profile profile{
    .logId = "6halt",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst},
};

const runtime::ExerciseTable<Parameters, Errors> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return readParameters(session); },
    .facts =
        [](const Parameters& parameters) {
            return runtime::RunFacts{.modeWord = parameters.options.word(),
                                     .variantLetter = parameters.digital() ? "A" : "V"};
        },
    .play =
        [](runtime::Session& session, Parameters& parameters) {
            Errors errors = parameters.digital() ? playDigital(session, parameters) : playAnalog(session, parameters);
            if (session.phase.practice) runtime::playBang(session);
            return errors;
        },
    .end =
        [](runtime::Session&, const Parameters& parameters, const Errors& errors) {
            return runtime::Ending{.legend = [&](runtime::Legend& legend) { storeLegend(legend, parameters, errors); },
                                   .feedbackLines = feedbackLines(parameters, errors)};
        },
};

}  // namespace
}  // namespace halt

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, halt::profile, halt::table);
}
