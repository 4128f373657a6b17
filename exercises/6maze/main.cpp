// Mazes: a disc is steered by keys or mouse from the start through a maze to the gap in its far wall.

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6maze/forms.h"
#include "exercises/6maze/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/texts.h"

namespace maze {
namespace {

using formats::Feedback;
using formats::ResultLine;

constexpr runtime::ResultPlan resultPlan{
    .definition = 1,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::HelpText},
    .feedback = {Feedback::SuccessSound, Feedback::FinalResult, Feedback::FinalComparison},
    .feedbackAlways = {Feedback::Praise, Feedback::ErrorText, Feedback::Solution, Feedback::AnswerTime,
                       Feedback::Spare},
    .lines = {ResultLine::Heading, ResultLine::NameOfMeasure, ResultLine::Praise, ResultLine::RightOfTotal,
              ResultLine::MeanTime, ResultLine::HelpCountOtherWording, ResultLine::Score, ResultLine::Comparison},
    // 100 to start, 20 for each maze solved, less a whole point for each so many seconds and the alternative's
    // points for each help; each half starts with 50, and the run's score is the sum of the halves'.
    .points =
        runtime::PointsRule{
            .start = 100, .perRight = 20, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum},
    .shortRunIsSecondHalf = true,
};

constexpr runtime::Profile profile{
    .logId = "Labyrinthe",
    .offer = runtime::Offer::Practice,
    // The exercise file is opened without a check: a missing one is an error of the loading form. The settings file
    // is checked with the place True, as the other programs of its family check it.
    .errors = {.missingFiles = runtime::MissingFiles::NotOpenedAtLoad, .form = {.loadFileCheck = "True"}},
    // A time keeps its first 8 characters. The help digits end the line, or are followed by a comma and the level
    // digits, which end it: the comma stands there even before the first task.
    .results = {.countSentinel = -99999,
                .layout = {.lists = {.timeWidth = 8,
                                     .help = {.atEnd = ""},
                                     .level = {.atEnd = ""},
                                     .emptyTextsKeepBetween = true}},
                // Without the settings it ends after the check's message, and writes no record anywhere.
                .recordWithoutSettings = false},
    .practiceEnd = {.pointSize = 14.25},
};

runtime::RunFacts facts(const Parameters& p);

struct Setup {
    explicit Setup(runtime::Session& session)
        : parameters(readParameters(session, [&session](const Parameters& read, bool withLists) {
              runtime::ResultPlan plan = resultPlan;
              runtime::RunFacts known = facts(read);
              if (!withLists) {
                  plan.lists = {};
                  known.adaptive = false;
              }
              runtime::describeRun(session, plan, known);
          })) {
        size = {.columns = parameters.columns, .rows = parameters.rows};
    }
    Setup(const Setup&) = delete;

    Parameters parameters;
    MazeSize size;
};

runtime::RunFacts facts(const Parameters& p) {
    runtime::RunFacts facts{.modeWord = p.mode.word(),
                            .variantLetter = p.mouse ? "M" : "T",
                            .adaptive = p.levels,
                            .helpText = true,
                            .secondsPerPoint = p.secondsPerPoint,
                            .pointsPerHelp = p.helpPenalty};
    if (p.helps) facts.offered.set(formats::RunState::Help);
    if (p.mouse) facts.offered.set(formats::RunState::MouseOrKeys);
    return facts;
}

std::vector<std::string> extraLines(runtime::Session& session, const Parameters& p) {
    std::vector<std::string> lines;
    if (p.helps) {
        lines.push_back(" " + runtime::fillInCount(p.texts[Text::HelpCost], base::trim(base::str(p.helpPenalty))));
        lines.push_back(" " + p.texts[Text::HelpHint]);
    }
    if (p.mouse) {
        lines.push_back("");
        lines.push_back(" " + p.texts[Text::MouseHint]);
    }
    lines.push_back("");
    for (const std::string& line : runtime::scoreRuleLines(session, p.secondsPerPoint)) lines.push_back(line);
    return lines;
}

const runtime::ExerciseTable<Setup, runtime::Tally> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .describedByRead = true,
    .start =
        [](runtime::Session& session, const Setup& setup) {
            return runtime::StartScreen{.extraLines = extraLines(session, setup.parameters)};
        },
    .play = [](runtime::Session& session, Setup& setup) { return playTasks(session, setup.parameters, setup.size); },
    .end =
        [](runtime::Session& session, const Setup& setup, const runtime::Tally& tally) {
            return runtime::Ending{
                .tally = &tally,
                .legend = [&tally, &setup](
                              runtime::Legend& legend) { storeLegend(legend, tally, setup.parameters, setup.size); },
                .tasksDone = session.phase.taskCount};
        },
};

}  // namespace
}  // namespace maze

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, maze::profile, maze::table);
}
