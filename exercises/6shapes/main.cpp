// Geometry: a measure of a circle or a right triangle is worked out on the on-screen calculator.

#include "base/number.h"
#include "exercises/6shapes/score.h"
#include "exercises/6shapes/task_form.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace shapes {
namespace {

/// 100 points, 20 more for each right answer, less a point for each stretch of the alternative's seconds and five for
/// each help that was asked for.
constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
              formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::Score, formats::Feedback::FinalResult},
    .input = runtime::Input::Mouse,
    .offered = {formats::RunState::Variants},
    .used = {formats::RunState::Variants, formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime,
              formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .points =
        runtime::PointsRule{
            .perRight = 20, .perHelp = pointsPerHelp, .summing = runtime::PointsRule::Summing::TermByTerm},
    // A run of one task has no half-way task: that task is all of the second half, and the run's score is its own.
    .shortRunIsSecondHalf = true,
};

constexpr runtime::Profile profile{
    .logId = "Numeral",
    .offer = runtime::Offer::Practice,
    // The colour table is opened without a check; its reader reports a missing one.
    .startUp = {.colourTableChecked = false},
    .errors = {.source = "6shapes",
               .errorLine = formats::LogLineForm::MonthFirst,
               .missingFileLine = formats::LogLineForm::MonthFirstJoined,
               .form = runtime::spacedFormPlaces},
    // The list flags are in the record before the shared texts are read, but only once the settings are: the
    // presets follow them, so a cancel for their absence names neither lists nor variant.
    .results = {.layout = {.lists = {.help = {.atEnd = ""}}},
                .variantLetterWithSettings = true,
                .listsAtStart = resultPlan.lists,
                .listsWithSettings = true},
    .start = {.scaledRuleGaps = true, .titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 220, .pointSize = 18, .continueBounds = {270, 380, 100, 30}, .plainColours = true},
};

std::vector<std::string> ruleLines(const runtime::Session& session, const Parameters& parameters) {
    const formats::PrbTexts& texts = session.texts;
    std::vector lines = runtime::scoreRuleLines(session, parameters.secondsPerPoint);
    if (parameters.help == HelpMode::OnRequest) {
        const std::string cost = texts.helpCostLead + base::str(pointsPerHelp) + texts.scoreUnitFor(pointsPerHelp);
        lines.insert(lines.end(), {"", " " + texts.helpHint, " " + cost + "."});
    }
    return lines;
}

const runtime::ExerciseTable<Parameters, runtime::Tally> table{
    .plan = resultPlan,
    .read = readParameters,
    .facts = runFacts,
    // The colour line is read once the option word and the state words are set.
    .load = useColours,
    .start =
        [](runtime::Session& session, const Parameters& parameters) {
            return runtime::StartScreen{.extraLines = ruleLines(session, parameters)};
        },
    .play = [](runtime::Session& session, Parameters& parameters) { return playTasks(session, parameters); },
    .end =
        [](runtime::Session&, const Parameters& parameters, const runtime::Tally& tally) {
            return runtime::Ending{.tally = &tally, .legend = [&](runtime::Legend& legend) {
                                       storeLegend(legend, parameters, tally.all());
                                   }};
        },
};

}  // namespace
}  // namespace shapes

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, shapes::profile, shapes::table);
}
