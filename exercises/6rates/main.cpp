// Currency conversion: an amount is converted into another currency on the on-screen calculator.

#include "exercises/6rates/score.h"
#include "exercises/6rates/task_form.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace rates {
namespace {

/// The record of the definitions table that explains a score of deviations, times and help.
inline constexpr int deviationDefinition = 31;

/// The score is lower the better: the seconds over the alternative's divisor, the per cent of deviation and the helps,
/// over the tasks. The legend works it out.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = deviationDefinition,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::Score, formats::Feedback::FinalResult},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime,
              formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .noted = {.lists = runtime::RecordStep::TaskForm, .states = runtime::RecordStep::TaskForm},
};

constexpr runtime::Profile profile{
    .logId = "Numeral",
    .offer = runtime::Offer::Practice,
    .errors = {.source = "6rates",
               .errorLine = formats::LogLineForm::MonthFirst,
               .missingFileLine = formats::LogLineForm::MonthFirstJoined,
               .settingsChecked = false,
               .form = {.load = "Form1: Form_Load", .loadFileCheck = "Form1: Load", .paint = "Form1: Form_Paint"},
               .reading = {.texts = "Form1: Form_Load",
                           .textsCheck = "Modul: prbinput",
                           .palette = "Modul: readPal64"}},
    // The presets come after the settings: a cancel for their absence names no variant.
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.lists = {.help = {.atEnd = ""}, .level = {.atEnd = ""}}},
                .variantLetterWithSettings = true},
    // The instruction is printed without a check: a missing one is an error of the painting.
    .start = {.scaledRuleGaps = true,
              .pauseAfterNo = 0.5,
              .titleLimits = {.top = -10, .right = 640},
              .instructionChecked = false},
    .practiceEnd = {.textTop = 220, .pointSize = 18, .continueBounds = {270, 380, 100, 30}, .plainColours = true},
};

const runtime::ExerciseTable<Parameters, PassOutcome> table{
    .plan = resultPlan,
    .read = readParameters,
    .facts = runFacts,
    .start =
        [](runtime::Session& session, const Parameters&) {
            // Any number of practice tasks but 0 makes the offer.
            return runtime::StartScreen{.offer = runtime::offerAllowed(session, runtime::PracticeNumber::Switch)};
        },
    .play =
        [](runtime::Session& session, Parameters& parameters) {
            if (!parameters.currenciesRead) readCurrencies(session, parameters);
            return playTasks(session, parameters);
        },
    .end =
        [](runtime::Session&, const Parameters& parameters, const PassOutcome& outcome) {
            return runtime::Ending{.tally = &outcome.tally, .legend = [&](runtime::Legend& legend) {
                                       storeLegend(legend, parameters, outcome);
                                   }};
        },
};

}  // namespace
}  // namespace rates

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, rates::profile, rates::table);
}
