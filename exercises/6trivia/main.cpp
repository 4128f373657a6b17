// Knowledge questions, answered from a list or by typing a text or a number.

#include <algorithm>

#include "base/number.h"
#include "exercises/6trivia/question_form.h"
#include "exercises/6trivia/score.h"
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
               .form = runtime::spacedFormPlaces},
    .start = {.continueBounds = {270, 420, 100, 30}},
};

std::vector<std::string> startLines(const runtime::Session& session, const Parameters& parameters) {
    const formats::PrbTexts& texts = session.texts;
    std::vector lines = runtime::scoreRuleLines(session, parameters.secondsPerPoint);
    lines.push_back("");
    if (parameters.helpOn) {
        lines.push_back(" " + texts.helpHint);
        lines.push_back(" " + texts.helpCostLead + base::str(10 / std::abs(parameters.helpSteps)) + texts.scoreUnit +
                        ".");
    }
    return lines;
}

void writeResult(runtime::Session& session, const Parameters& parameters, const runtime::Tally& tally,
                 const ListCounts& lists, bool logged) {
    runtime::endRun(session, {.tally = &tally, .legend = [&](runtime::Legend& legend) {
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
    if (session.commandLine.exerciseNumber != 5) {
        runtime::require(false, "This program asks knowledge questions under exercise number 5 only");
    }
    const Parameters parameters = readParameters(session);
    runtime::RunFacts facts{.modeWord = parameters.options.word(),
                            .helpText = true,
                            .secondsPerPoint = static_cast<double>(parameters.secondsPerPoint)};
    facts.offered.set(formats::RunState::Help, parameters.helpOn);
    runtime::describeRun(session, resultPlan, facts);
    const int itemCount = static_cast<int>(parameters.items.size());
    const int taskCount = session.phase.taskCount;
    const runtime::StartChoice choice =
        runtime::showStartForm(session, {.extraLines = startLines(session, parameters),
                                         .offer = false,
                                         .variants = std::clamp(itemCount / taskCount, 1, mostVariants)});
    const std::vector<int> block = variantBlock(itemCount, taskCount, choice.variant);

    runtime::ItemLog log(session, "FormWhlFrage: CommandJa_Click");
    ListCounts lists;
    const runtime::Tally tally = playQuestions(session, parameters, block, log, lists);
    writeResult(session, parameters, tally, lists, log.taskCount() > 0);
    while (log.taskCount() > 0 && runtime::offerRepeat(session, log.taskCount())) {
        log.startRepeat();
        ListCounts repeated;
        playQuestions(session, parameters, block, log, repeated);
    }
    runtime::flushTaskLines(session);
}

}  // namespace
}  // namespace trivia

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, trivia::profile, trivia::run);
}
