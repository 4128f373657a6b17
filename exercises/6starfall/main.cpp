// Falling stars: two stars fall at a time, and the client moves a figure along the bottom with the mouse or the arrow
// keys to catch them in the apron it holds out to its right.

#include "base/number.h"
#include "exercises/6starfall/forms.h"
#include "exercises/6starfall/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/texts.h"

namespace starfall {
namespace {

constexpr runtime::Profile profile{
    .logId = "6starfall",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst},
    // The digits of the levels end the list line; the percentages of values 1 to 3 are singles.
    .results = {.layout = {.lists = {.level = {.atEnd = ""}}, .singleValues = 0b111}},
};

struct Setup {
    explicit Setup(runtime::Session& session)
        : parameters(readParameters(session)),
          layout(layoutOf(parameters, session.has(formats::RunMode::Adaptive))),
          mouse(session.commandLine.mousePresent) {}

    const Parameters parameters;
    const Layout layout;
    const bool mouse;
};

runtime::RunFacts runFacts(const Setup& setup) {
    const bool mouse = setup.mouse;
    runtime::RunFacts facts{.modeWord = setup.parameters.options.word(),
                            .variantLetter = mouse ? "M" : "T",
                            .adaptive = setup.layout.adaptive};
    if (mouse) facts.offered.set(formats::RunState::MouseOrKeys);
    return facts;
}

runtime::Ending ending(const Setup& setup, const Rules& rules) {
    const std::string feedback = runtime::fillIn(setup.parameters.texts[Text::Feedback],
                                                 base::numberText(rules.taskCount()), base::numberText(rules.caught()));
    return {.legend =
                [&](runtime::Legend& legend) {
                    legend.setScore(rules.percentCaught().value_or(formats::notMeasured));
                    legend.setHalfScores(rules.firstHalfPercent().value_or(formats::notMeasured),
                                         rules.secondHalfPercent().value_or(formats::notMeasured));
                    legend.setCounts(rules.caught(), rules.taskCount() - rules.caught());
                    legend.setFirstHalfWrong(rules.halfTasks() - rules.caughtAtHalf());
                    // The step in seconds that the run ended with.
                    legend.setHalfTimes(rules.currentStep(), formats::notMeasuredReal);
                    legend.setLevel(setup.layout.adaptive ? rules.level() : formats::notMeasured);
                },
            .feedbackLines = {feedback},
            .tasksDone = rules.blocks(),
            .taskNo = rules.taskCount() + 1};
}

const runtime::ExerciseTable<Setup, Rules> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts = runFacts,
    .start =
        [](runtime::Session& session, const Setup& setup) {
            runtime::StartScreen screen;
            if (session.commandLine.mousePresent) {
                screen.extraLines = {"", " " + setup.parameters.texts[Text::MouseHint]};
            }
            return screen;
        },
    .play =
        [](runtime::Session& session, Setup& setup) {
            Rules rules(setup.layout, setup.parameters.stepSeconds, session.random, session.phase.taskCount);
            playStars(session, setup.parameters, rules);
            return rules;
        },
    .end = [](runtime::Session&, const Setup& setup, const Rules& rules) { return ending(setup, rules); },
};

}  // namespace
}  // namespace starfall

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, starfall::profile, starfall::table);
}
