// Word guessing, and the opinion questionnaire that the same program serves under its own exercise number.

#include <algorithm>

#include "base/number.h"
#include "exercises/6riddle/forms.h"
#include "exercises/6riddle/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/tally.h"

namespace riddle {
namespace {

constexpr runtime::Profile profile{
    .logId = "Riddle",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst,
               .errorTitle = "Riddle",
               .form = runtime::spacedFormPlaces,
               .reading = {.texts = "Modul1: prbinput", .textsCheck = "Modul1: prbinput"}},
    // The settings are checked before the result gets its start values.
    .results = {.cancelReplaces = true, .variantLetterWithSettings = true},
    .start = {.columnRules = true,
              .continueOnRelease = true,
              .titleLimits = {.top = -10, .right = runtime::designWidth},
              .checkedVariantFile = true,
              .variantFilePlaces =
                  runtime::StartStyle::VariantFilePlaces{.read = "Modul1: readVar", .write = "Modul1: writeVar"},
              // The variant is chosen before the practice is offered.
              .offerNotedAfterVariant = true},
};

/// The practice of word guessing is its one practice word.
constexpr int practiceWords = 1;

/// Word guessing gives values 1 to 8, 13 and 14 meanings of its own: letters per hit, seconds per letter and per hit,
/// penalty letters. The legend sets them all from the tally's letters, hits and seconds.
runtime::Ending wordEnding(const runtime::Session& session, const Parameters& parameters, const runtime::Tally& tally) {
    const RunSums all = RunSums::of(tally.all());
    const auto halves = tally.halves();
    const WordResult result =
        wordResult(all, halves ? std::optional(RunSums::of(halves->first)) : std::nullopt, parameters.letterTimeLimit);
    const int tasks = session.commandLine.taskCount;
    const auto line = [&](int field, int number) {
        return parameters.texts[static_cast<int>(Text::FeedbackFile) + field] + base::str(number);
    };
    return {.tally = &tally,
            .legend =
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
            .feedbackLines = {line(0, tasks), line(1, all.hits), line(2, all.letters), line(3, result.penalty),
                              line(4, all.letters + result.penalty)},
            .tasksDone = tasks};
}

/// The questionnaire's record leaves the counts of right and wrong answers and their times unmeasured, so the tally
/// is not stored as it stands: the legend sets the mean deviations (the tally's points) and the mean times.
runtime::Ending opinionEnding(const runtime::Tally& tally) {
    const runtime::Totals& all = tally.all();
    const auto halves = tally.halves();
    // A run of one statement has no first half: it is all second half, and the first half's values stay unmeasured.
    const runtime::Totals& second = halves ? halves->second : all;
    const auto capped = [](double seconds) { return std::min(seconds, runtime::longestStoredTime); };
    return {.legend =
                [=](runtime::Legend& legend) {
                    legend.setScore(all.points / all.tasks);
                    legend.setHalfScores(halves ? halves->first.points / halves->first.tasks : formats::notMeasured,
                                         second.points / second.tasks);
                    legend.setMeanTime(capped(all.seconds / all.tasks));
                    legend.setHalfTimes(
                        halves ? capped(halves->first.seconds / halves->first.tasks) : formats::notMeasuredReal,
                        capped(second.seconds / second.tasks));
                },
            .tasksDone = all.tasks};
}

/// The run is the program's own: its alternatives are two exercises, word guessing and the questionnaire, whose
/// plans differ in the definition, the feedback and the result lines, and whose practices differ in their length and
/// in how they end: the words' on a screen of their own, the questionnaire's with the notice. The exercise table ends
/// the practice one way for all its alternatives; it would have to let the alternative choose.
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
        const runtime::Tally tally =
            runtime::runPhases(session, [&] { return playStatements(session, parameters, statements, listSkip); });
        return runtime::endRun(session, opinionEnding(tally));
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
    const runtime::Tally tally = runtime::runPhases(
        session, [&] { return playWords(session, parameters, entries, listSkip); }, runtime::PracticeEnd::OwnScreen);
    runtime::endRun(session, wordEnding(session, parameters, tally));
}

}  // namespace
}  // namespace riddle

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, riddle::profile, riddle::run);
}
