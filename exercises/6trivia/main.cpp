// Knowledge questions, answered from a list or by typing a text or a number.

#include <algorithm>
#include <functional>
#include <optional>

#include "base/number.h"
#include "exercises/6trivia/poem_form.h"
#include "exercises/6trivia/question_form.h"
#include "exercises/6trivia/reading_form.h"
#include "exercises/6trivia/score.h"
#include "platform/clock.h"
#include "runtime/exercise.h"
#include "runtime/item_log.h"
#include "runtime/notices.h"
#include "runtime/profile.h"
#include "runtime/results.h"
#include "runtime/start_form.h"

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
    // Times have five decimals; the help text ends the list line without a comma of its own.
    .results = {.layout = {.lists = {.timesPicture = "###.#####", .help = {.atEnd = ""}}}},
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

void writeResult(runtime::Session& session, const Parameters& parameters, const runtime::Tally& tally,
                 const ListCounts& lists, bool logged, const std::optional<Reading>& reading) {
    runtime::endRun(
        session,
        {.tally = &tally, .legend = [&](runtime::Legend& legend) {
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
         }});
}

/// The program keeps its own order: the tasks that went wrong may be repeated after the result is stored.
void run(runtime::Session& session) {
    const Parameters parameters = readParameters(session);
    runtime::RunFacts facts{.modeWord = parameters.options.word(),
                            .helpText = true,
                            .secondsPerPoint = static_cast<double>(parameters.secondsPerPoint)};
    facts.offered.set(formats::RunState::Help, parameters.helpOn);
    const bool reads = parameters.kind == Kind::Reading;
    runtime::describeRun(session,
                         reads                                ? readingPlan
                         : parameters.kind == Kind::Knowledge ? resultPlan
                                                              : poemPlan,
                         facts);
    const int itemCount = parameters.itemCount();
    const int taskCount = session.phase.taskCount;
    // The reading time runs from the instruction on, unless the alternative starts it with the text.
    double readingStart = platform::now();
    const runtime::StartChoice choice =
        runtime::showStartForm(session, {.extraLines = startLines(session, parameters),
                                         .offer = false,
                                         .variants = std::clamp(itemCount / taskCount, 1, mostVariants)});
    const std::vector<int> block = variantBlock(itemCount, taskCount, choice.variant);

    std::optional<Reading> reading;
    std::function<void()> showText;
    if (reads) {
        if (parameters.has(Option::ReadingTimeFromText)) readingStart = platform::now();
        showText = [&session, &parameters, readingStart] { showReadingText(session, parameters, readingStart); };
        showText();
        reading = Reading{.textSeconds = platform::now() - readingStart};
    }
    runtime::ItemLog log(session, "FormWhlFrage: CommandJa_Click");
    ListCounts lists;
    const auto play = [&](ListCounts& counts) {
        return parameters.kind == Kind::Poems ? playPoems(session, parameters, block, log, counts)
                                              : playQuestions(session, parameters, block, log, counts, showText);
    };
    const runtime::Tally tally = play(lists);
    if (reading) reading->totalSeconds = platform::now() - readingStart;
    writeResult(session, parameters, tally, lists, log.taskCount() > 0, reading);
    runtime::offerRepeats(
        session, [&] { return log.taskCount(); },
        [&] {
            log.startRepeat();
            ListCounts repeated;
            play(repeated);
        },
        {.style = runtime::serifRepeatStyle});
}

}  // namespace
}  // namespace trivia

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, trivia::profile, trivia::run);
}
