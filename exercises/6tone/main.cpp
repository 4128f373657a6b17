// Notes and tones: the reference C and then a note are heard, and the client finds the note in a scale.

#include "exercises/6tone/forms.h"
#include "exercises/6tone/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/results.h"
#include "runtime/run/tally.h"

namespace tone {
namespace {

/// The score is the mean error in semitones; the lists hold the signed error, the time, the asked row and the replays.
constexpr runtime::ResultPlan resultPlan{
    .definition = 24,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
              formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                 formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::HelpCount, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .meanPoints = true,
    .shortRunIsSecondHalf = true,
};

constexpr runtime::Profile profile{
    .logId = "Pitch&Step",
    // The colour table is opened as part of the start form's loading, without a check of its own.
    .startUp = {.colourTableChecked = false},
    .errors = {.errorLine = formats::LogLineForm::MonthFirst,
               .settingsChecked = false,
               .reading = {.palette = "form1:load"}},
    .results = {.countSentinel = formats::notMeasuredReal,
                // The demonstration's seconds and the chance of guessing are singles.
                .layout = {.lists = {.help = {.atEnd = ""}}, .singleValues = 1U << 14 | 1U << 27},
                .listsAtStart = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
                                 formats::ListFlag::HelpText}},
};

struct Setup {
    explicit Setup(runtime::Session& session)
        : parameters(readParameters(session)),
          offers(offersOf(session, parameters)),
          mouse(session.commandLine.mousePresent) {}
    Setup(const Setup&) = delete;

    const Parameters parameters;
    const Offers offers;
    const bool mouse;
    double demoSeconds = 0;
};

std::vector<std::string> startLines(const Setup& setup) {
    const runtime::TextBlock& texts = setup.parameters.texts;
    std::vector<std::string> lines;
    if (setup.offers.replay) lines.insert(lines.end(), {"", " " + texts[Text::ReplayHint]});
    if (setup.offers.demonstration) {
        lines.insert(lines.end(), {"", " " + texts[Text::DemoHint]});
        if (setup.offers.escButton) lines.push_back(" " + texts[Text::EscHint]);
    }
    return lines;
}

const runtime::ExerciseTable<Setup, runtime::Tally> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts =
        [](const Setup& setup) {
            using formats::RunState;
            runtime::RunFacts facts{.modeWord = setup.parameters.options.word(), .helpText = true};
            facts.offered.set(RunState::Help, setup.offers.replay);
            facts.offered.set(RunState::Demonstration, setup.offers.demonstration);
            facts.offered.set(RunState::MouseOrKeys, setup.mouse);
            facts.used.set(RunState::Demonstration, setup.offers.demonstration);
            return facts;
        },
    .start = [](runtime::Session&,
                const Setup& setup) { return runtime::StartScreen{.extraLines = startLines(setup)}; },
    .play =
        [](runtime::Session& session, Setup& setup) {
            if (setup.offers.demonstration) {
                setup.demoSeconds = playDemonstration(session, setup.parameters, setup.offers);
            }
            return playTasks(session, setup.parameters, setup.offers);
        },
    .end =
        [](runtime::Session&, const Setup& setup, const runtime::Tally& tally) {
            const RunOutline run{.replay = setup.offers.replay,
                                 .linesRead = setup.parameters.linesRead,
                                 .demoSeconds = setup.demoSeconds};
            return runtime::Ending{
                .tally = &tally, .legend = [run, &tally](runtime::Legend& legend) { storeLegend(legend, run, tally); }};
        },
};

}  // namespace
}  // namespace tone

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, tone::profile, tone::table);
}
