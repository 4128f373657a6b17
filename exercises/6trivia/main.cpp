// Knowledge questions, answered from a list or by typing a text or a number.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "base/number.h"
#include "exercises/6trivia/poem_form.h"
#include "exercises/6trivia/question_form.h"
#include "exercises/6trivia/reading_form.h"
#include "exercises/6trivia/score.h"
#include "platform/clock.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/notices.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/item_log.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"

namespace trivia {
namespace {

constexpr runtime::Profile profile{
    .logId = "TriviaA",
    .errors = {.errorLine = formats::LogLineForm::MonthFirst,
               .missingFileLine = formats::LogLineForm::MonthFirst,
               .errorTitle = "",
               .form = runtime::spacedFormPlaces,
               .reading = {.texts = "Modul1: prbinput",
                           .textsCheck = "Modul1: prbinput",
                           .palette = "Modul1: readPal64"}},
    // Times have five decimals; the help text ends the list line without a comma of its own. The record is preset
    // after the settings, the shared texts and the colour table, so a cancel for any of them missing names no variant.
    .results = {.layout = {.lists = {.timesPicture = "###.#####", .help = {.atEnd = ""}}},
                .variantLetterAfterStartUp = true},
    .start = {.continueBounds = {270, 420, 100, 30}},
};

std::vector<std::string> startLines(const runtime::Session& session, const Parameters& parameters) {
    const formats::PrbTexts& texts = session.texts;
    std::vector lines = runtime::scoreRuleLines(session, parameters.secondsPerPoint);
    lines.push_back("");
    if (parameters.helpOn) {
        lines.push_back(" " + texts.helpHint);
        lines.push_back(" " + texts.helpCostLead + base::str(10 / std::abs(parameters.helpSteps)) +
                        texts.scoreUnitFor(10 / std::abs(parameters.helpSteps)) + ".");
    }
    return lines;
}

/// The reading, from its start to the end of the last question, in seconds; none for knowledge.
struct Reading {
    double textSeconds = 0;
    double totalSeconds = 0;
};

/// What the run keeps between its steps: the reading time runs from the instruction on, unless the alternative
/// starts it with the text, which a question may show again.
struct Run {
    Parameters parameters;
    double readingStart = 0;
    std::vector<int> block;
    std::optional<Reading> reading;
    std::function<void()> showText;
};

/// A pass, its list counts and the log of the tasks that went wrong in it, which a repeat pass plays again.
struct Outcome {
    runtime::Tally tally;
    ListCounts lists;
    std::unique_ptr<runtime::ItemLog> log;
};

runtime::Tally playPass(runtime::Session& session, const Run& run, runtime::ItemLog& log, ListCounts& counts) {
    return run.parameters.kind == Kind::Poems
               ? playPoems(session, run.parameters, run.block, log, counts)
               : playQuestions(session, run.parameters, run.block, log, counts, run.showText);
}

runtime::Ending ending(runtime::Session& session, const Run& run, const Outcome& outcome) {
    const Parameters& parameters = run.parameters;
    const runtime::Tally& tally = outcome.tally;
    const ListCounts& lists = outcome.lists;
    const std::optional<Reading>& reading = run.reading;
    const bool logged = outcome.log->taskCount() > 0;
    return {.tally = &tally,
            .legend = [&session, &parameters, &tally, &lists, &reading, logged](runtime::Legend& legend) {
                if (reading) {
                    const runtime::Totals& all = tally.all();
                    const double total = reading->totalSeconds;
                    legend.set(readingSeconds, reading->textSeconds);
                    legend.setScore(readingScore(all.right, total, parameters.secondsPerPoint, all.points));
                    legend.setMeanTime(std::min(total / session.phase.taskCount, 9999.0));
                    legend.setTimePerRight(all.right > 0 ? std::min(total / all.right, 9999.0) : formats::notMeasured);
                }
                if (parameters.helpOn) {
                    legend.setHelpCount(tally.all().helps);
                    legend.use(formats::RunState::Help, tally.all().helps > 0);
                }
                legend.set(listTasks, lists.tasks);
                if (lists.tasks > 0) legend.set(tasksPerEntry, 1.0 * lists.tasks / lists.entries);
                if (logged) legend.setLines({formats::ResultLine::Heading});
            }};
}

const runtime::ExerciseTable<Run, Outcome> table{
    .read = [](runtime::Session& session) { return Run{.parameters = readParameters(session)}; },
    .planOf = [](const Run& run) -> const runtime::ResultPlan& {
        switch (run.parameters.kind) {
            case Kind::Reading:
                return readingPlan;
            case Kind::Knowledge:
                return resultPlan;
            case Kind::Poems:
                break;
        }
        return poemPlan;
    },
    .facts =
        [](const Run& run) {
            const Parameters& parameters = run.parameters;
            runtime::RunFacts facts{.modeWord = parameters.options.word(),
                                    .helpText = true,
                                    .secondsPerPoint = static_cast<double>(parameters.secondsPerPoint)};
            return facts;
        },
    // The colours follow the variant line, whose lists and state bit are in the record by then; help comes after
    // them.
    .load =
        [](runtime::Session& session, Run& run) {
            session.palette.useIndexes(run.parameters.colours);
            if (run.parameters.helpOn) runtime::noteOffer(session, formats::RunState::Help);
        },
    .prepare = [](runtime::Session&, Run& run) { run.readingStart = platform::now(); },
    .start =
        [](runtime::Session& session, const Run& run) {
            return runtime::StartScreen{
                .extraLines = startLines(session, run.parameters),
                .offer = false,
                .variants = std::clamp(run.parameters.itemCount() / session.phase.taskCount, 1, mostVariants)};
        },
    .chosen =
        [](runtime::Session& session, Run& run, const runtime::StartChoice& choice) {
            const Parameters& parameters = run.parameters;
            run.block = variantBlock(parameters.itemCount(), session.phase.taskCount, choice.variant);
            if (parameters.kind != Kind::Reading) return;
            if (parameters.has(Option::ReadingTimeFromText)) run.readingStart = platform::now();
            run.showText = [&session, &parameters, readingStart = run.readingStart] {
                showReadingText(session, parameters, readingStart);
            };
            run.showText();
            run.reading = Reading{.textSeconds = platform::now() - run.readingStart};
        },
    .play =
        [](runtime::Session& session, Run& run) {
            auto log = std::make_unique<runtime::ItemLog>(session, "FormWhlFrage: CommandJa_Click");
            ListCounts lists;
            runtime::Tally tally = playPass(session, run, *log, lists);
            if (run.reading) run.reading->totalSeconds = platform::now() - run.readingStart;
            return Outcome{.tally = std::move(tally), .lists = lists, .log = std::move(log)};
        },
    .end = ending,
    // The tasks that went wrong may be repeated.
    .afterResult =
        [](runtime::Session& session, Run& run, Outcome& outcome) {
            runtime::ItemLog& log = *outcome.log;
            runtime::offerRepeats(
                session, [&] { return log.taskCount(); },
                [&] {
                    log.startRepeat();
                    ListCounts repeated;
                    playPass(session, run, log, repeated);
                },
                {.style = runtime::serifRepeatStyle});
        },
};

}  // namespace
}  // namespace trivia

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, trivia::profile, trivia::table);
}
