// Word guessing, and the opinion questionnaire that the same program serves under its own exercise number.

#include <algorithm>

#include "base/number.h"
#include "exercises/6riddle/forms.h"
#include "exercises/6riddle/score.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"
#include "runtime/tally.h"

namespace riddle {
namespace {

constexpr runtime::Profile profile{
    .logId = "Riddle",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst,
               .errorTitle = "Riddle",
               .form = runtime::spacedFormPlaces,
               .reading = {.texts = "Modul1: prbinput", .textsCheck = "Modul1: prbinput"}},
    .results = {.cancelReplaces = true},
    .start = {.columnRules = true,
              .continueOnRelease = true,
              .titleLimits = {.top = -10, .right = runtime::designWidth},
              .checkedVariantFile = true},
};

/// The practice of word guessing is its one practice word.
constexpr int practiceWords = 1;

runtime::Ending wordEnding(const runtime::Session& session, const Parameters& parameters, const WordOutcome& outcome) {
    const WordResult result = wordResult(outcome.all, outcome.firstHalf, parameters.letterTimeLimit);
    const int tasks = session.commandLine.taskCount;
    const auto line = [&](int field, int number) {
        return parameters.texts[static_cast<int>(Text::FeedbackFile) + field] + base::str(number);
    };
    return {.legend =
                [=](runtime::Legend& legend) {
                    legend.setScore(result.score);
                    legend.setHalfScores(result.firstHalfScore, result.secondHalfScore);
                    legend.setMeanTime(result.secondsPerLetter);
                    legend.setTimePerRight(result.secondsPerHit);
                    legend.setCounts(formats::notMeasured, result.penalty);
                    legend.setFirstHalfWrong(result.firstHalfPenalty);
                    legend.set(firstHalfLetters, result.firstHalfLetters);
                    legend.set(secondHalfLetters, result.secondHalfLetters);
                    legend.set(letterTimeLimit, parameters.letterTimeLimit);
                    legend.setHalfTimes(result.firstHalfPerHit, result.secondHalfPerHit);
                    legend.set(firstHalfLettersPerHit, result.firstHalfLettersPerHit);
                    legend.set(secondHalfLettersPerHit, result.secondHalfLettersPerHit);
                },
            .feedbackLines = {line(0, tasks), line(1, outcome.all.hits), line(2, outcome.all.letters),
                              line(3, result.penalty), line(4, outcome.all.letters + result.penalty)},
            .tasksDone = tasks};
}

runtime::Ending opinionEnding(const runtime::Session& session, const OpinionOutcome& outcome) {
    const int tasks = session.commandLine.taskCount;
    const int half = runtime::halfTask(tasks);
    const auto capped = [](double seconds) { return std::min(seconds, runtime::longestStoredTime); };
    return {.legend =
                [=](runtime::Legend& legend) {
                    legend.setScore(outcome.deviationSum / tasks);
                    // A run of one statement has no first half: its values stay unmeasured.
                    legend.setHalfScores(outcome.firstHalfMean.value_or(formats::notMeasured),
                                         outcome.secondHalfDeviation / (tasks - half));
                    legend.setMeanTime(capped(outcome.seconds / tasks));
                    legend.setHalfTimes(half > 0 ? capped(outcome.firstHalfSeconds / half) : formats::notMeasuredReal,
                                        capped((outcome.seconds - outcome.firstHalfSeconds) / (tasks - half)));
                },
            .tasksDone = tasks};
}

void run(runtime::Session& session) {
    // The option word is in the record before the list file is checked.
    Alternative alternative = readAlternative(session, [&](const Parameters& read) {
        runtime::describeRun(session, read.questionnaire ? opinionPlan : wordPlan, {.modeWord = read.optionWord});
    });
    const Parameters& parameters = alternative.parameters;
    const int taskCount = session.commandLine.taskCount;
    runtime::require(taskCount >= 1 && taskCount <= formats::maxStoredTasks, "the task count must be 1 to 40");

    runtime::StartScreen screen{.offer = runtime::offerAllowed(session, runtime::PracticeNumber::Switch)};
    {
        const runtime::Place place(session, profile.errors.form.load);
        // A list too short for one run is refused here, whatever the way of choosing the variant.
        runtime::require(parameters.listCount >= taskCount, "the list holds fewer entries than one run needs");
        screen.variants = runtime::countVariants(session, parameters.listCount);
    }
    const runtime::StartChoice choice = runtime::showStartForm(session, screen);
    const int listSkip = (choice.variant - 1) * (parameters.listCount / *screen.variants);

    if (parameters.questionnaire) {
        const std::vector<Statement> statements = [&] {
            const runtime::Place place(session, profile.errors.form.load);
            return readStatements(alternative.list, listSkip, taskCount);
        }();
        // The practice shows the first statements of the variant, as many as the alternative asks and the run has.
        if (session.phase.practice) session.phase.taskCount = std::min(session.phase.taskCount, taskCount);
        const OpinionOutcome outcome =
            runtime::runPhases(session, [&] { return playStatements(session, parameters, statements, listSkip); });
        return runtime::endRun(session, opinionEnding(session, outcome));
    }

    const std::vector<Entry> entries = [&] {
        const runtime::Place place(session, profile.errors.form.load);
        return readEntries(alternative.list, listSkip, taskCount);
    }();
    {
        const runtime::Place place(session, "Riddle: Form_Load");
        checkLineWidths(session, parameters, entries);
    }
    if (session.phase.practice) session.phase.taskCount = practiceWords;
    const WordOutcome outcome = runtime::runPhases(
        session, [&] { return playWords(session, parameters, entries, listSkip); }, runtime::PracticeEnd::OwnScreen);
    runtime::endRun(session, wordEnding(session, parameters, outcome));
}

}  // namespace
}  // namespace riddle

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, riddle::profile, riddle::run);
}
