// Currency conversion: an amount is converted into another currency on the on-screen calculator.

#include "exercises/6rates/score.h"
#include "exercises/6rates/task_form.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"
#include "runtime/start_form.h"

namespace rates {
namespace {

constexpr runtime::Profile profile{
    .logId = "Numeral",
    .offer = runtime::Offer::Practice,
    .errors = {.source = "6rates",
               .errorLine = formats::LogLineForm::MonthFirst,
               .missingFileLine = formats::LogLineForm::MonthFirstJoined,
               .form = {.load = "Form1: Form_Load", .loadFileCheck = "Form1: Load", .paint = "Form1: Form_Paint"},
               .reading = {.texts = "Form1: Form_Load",
                           .textsCheck = "Modul: prbinput",
                           .palette = "Modul: readPal64"}},
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.lists = {.help = {.atEnd = ""}, .level = {.atEnd = ""}}}},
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
