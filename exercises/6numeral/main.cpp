// Number conversion: whole numbers as decimal, Roman, binary, octal and hexadecimal numerals and as number words.

#include <optional>

#include "base/number.h"
#include "exercises/6numeral/explorer_form.h"
#include "exercises/6numeral/score.h"
#include "exercises/6numeral/typed_form.h"
#include "exercises/6numeral/yes_no_form.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace numeral {
namespace {

/// 100 points, 20 more for each right answer, a point less for each whole stretch of the alternative's seconds, and
/// the help's points (the tally's points are the negative help points). Each half starts with 50 and pays for its own
/// stretches; the run's score is their sum.
constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::Score},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime,
              formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points =
        runtime::PointsRule{
            .perRight = 20, .perPoint = 1, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum},
    // A single task is all second half: it starts from its 50 points.
    .shortRunIsSecondHalf = true,
    .noted = {.lists = runtime::RecordStep::Loaded, .states = runtime::RecordStep::Loaded},
};

constexpr runtime::Profile profile{
    .logId = "Numeral",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst,
               .missingFileLine = formats::LogLineForm::MonthFirstJoined,
               .form = runtime::spacedFormPlaces,
               .reading = {.texts = "Form1: Form_Load",
                           .textsCheck = "Modul: prbinput",
                           .palette = "Modul: readPal64"}},
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.lists = {.help = {.atEnd = ""},
                                     .level = {.atEnd = "", .onlyWith = formats::ListFlag::LevelText}}},
                .listsAtStart = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::HelpText}},
    .start = {.scaledRuleGaps = true, .mostPracticeTasks = 20, .titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 220, .pointSize = 18, .continueBounds = {270, 380, 100, 30}, .plainColours = true},
    .dialect = vec::dialects::numeral,
};

std::vector<std::string> ruleLines(const runtime::Session& session, const Parameters& parameters) {
    const formats::PrbTexts& texts = session.texts;
    std::vector lines = runtime::scoreRuleLines(session, parameters.timeDivisor);
    if (parameters.helpAllowed) {
        const int weight = parameters.helpWeight;
        lines.insert(lines.end(), {"", " " + texts.helpHint,
                                   " " + texts.helpCostLead + base::str(weight) + texts.scoreUnitFor(weight) + "."});
    }
    return lines;
}

/// What lasts across both phases: the numbers drawn, which the counted run does not repeat.
struct Setup {
    Setup(runtime::Session& session, Parameters read)
        : parameters(std::move(read)),
          numbers(parameters.list, session.random, parameters.numberMin, parameters.numberMax, parameters.adaptive) {}
    Setup(const Setup&) = delete;

    const Parameters parameters;
    TaskNumbers numbers;
};

const runtime::ExerciseTable<Setup, runtime::Tally> table{
    .plan = resultPlan,
    .start =
        [](runtime::Session& session, const Setup& setup) {
            return runtime::StartScreen{.extraLines = ruleLines(session, setup.parameters)};
        },
    .play =
        [](runtime::Session& session, Setup& setup) {
            return setup.parameters.has(Mode::YesNo) ? playYesNo(session, setup.parameters, setup.numbers)
                                                     : playTyped(session, setup.parameters, setup.numbers);
        },
    .end =
        [](runtime::Session&, const Setup& setup, const runtime::Tally& tally) {
            return runtime::Ending{.tally = &tally, .legend = [&](runtime::Legend& legend) {
                                       storeLegend(legend, setup.parameters, tally, setup.numbers.level());
                                   }};
        },
};

}  // namespace
}  // namespace numeral

int main(int argc, char** argv) {
    using namespace numeral;
    // The explorer has no instruction and no tasks, and leaves the rest of the alternative unread; otherwise the run
    // takes the usual order.
    return runtime::runExercise(argc, argv, profile, [](runtime::Session& session) {
        Parameters parameters = readParameters(session);
        runtime::describeRun(session, table.plan, runFacts(parameters));
        if (parameters.has(Mode2::Explorer)) runExplorer(session, parameters);
        readNumberList(session, parameters);
        runtime::reachStep(session, runtime::RecordStep::Loaded);
        Setup setup(session, std::move(parameters));
        runtime::showStartForm(session, table.start(session, setup));
        const runtime::Tally tally = runtime::runPhases(session, [&] { return table.play(session, setup); });
        runtime::endRun(session, table.end(session, setup, tally));
    });
}
