// Drag arithmetic: numerals or blocks are carried into the cells beside quantities to count them.

#include "base/number.h"
#include "base/text.h"
#include "exercises/6addup/forms.h"
#include "exercises/6addup/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/notices.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"

namespace addup {
namespace {

constexpr runtime::Profile profile{
    .logId = "6addup",
    .offer = runtime::Offer::Demonstration,
    .results = {.countSentinel = -99999, .noListsInRepeatPass = true},
    .start = {.continueBounds = {270, 430, 100, 30}, .answerOnRelease = true},
    .loader = vec::loaders::countedInOrder,
};

/// What the run keeps between its steps: the demonstration's seconds, where one was offered, go into the result.
struct Run {
    Lesson lesson;
    std::optional<double> demoSeconds;
};

/// What a pass came to, and the starts of the tasks that went wrong, which a repeat pass plays again.
struct Outcome {
    runtime::Tally tally;
    std::vector<int> failedStarts;
};

/// The pictures and colours, read once the run is described: a cancel record after a missing picture file has the
/// lists, the option word and the state bits.
void loadPictures(runtime::Session& session, Lesson& lesson) {
    const Parameters& parameters = lesson.parameters;
    lesson.pictures =
        runtime::loadPictures(session, session.file(formats::Path::VectorPictures, parameters.pictureFile));
    session.palette.useIndexes(parameters.texts.fromEnd(parameters.colourLine));
}

bool offersDemonstration(const runtime::Session& session, const Parameters& parameters) {
    return parameters.demoSeconds() > 0 &&
           (runtime::offerAllowed(session) || parameters.has(Option::OfferDemonstration));
}

runtime::StartScreen startScreen(runtime::Session& session, const Parameters& parameters) {
    const bool offer = offersDemonstration(session, parameters);
    runtime::StartScreen screen{.extraLines = runtime::scoreRuleLines(session, parameters.secondsPerPoint),
                                .offer = offer};
    screen.extraLines.insert(screen.extraLines.begin(), "");
    screen.extraLines.push_back("");
    if (offer) {
        screen.extraLines.insert(
            screen.extraLines.end(),
            {base::replace(session.texts.demoOfferLine1, " /", base::str(base::toInt(parameters.demoSeconds() / 60))),
             session.texts.demoOfferLine2});
    }
    return screen;
}

/// The first pass's result, written before any repeat: the repeat passes are not scored.
runtime::Ending ending(const runtime::Session& session, const Run& run, const Outcome& outcome) {
    const Parameters& parameters = run.lesson.parameters;
    const runtime::Tally& tally = outcome.tally;
    const runtime::Totals& all = tally.all();
    const std::optional<double> demoSeconds = run.demoSeconds;
    const double minutes = demoMinutes(demoSeconds.value_or(0));
    const bool repeatFollows = session.has(formats::RunMode::OfferRepeat) && !outcome.failedStarts.empty();
    std::vector<std::string> lines;
    if (!repeatFollows) {
        lines = feedbackLines(parameters.texts[Text::FeedbackPercent], parameters.texts[Text::DemoSeconds],
                              all.points / all.tasks, demoSeconds.value_or(0));
    }
    return {.tally = &tally,
            .legend =
                [&parameters, &tally, demoSeconds, minutes, repeatFollows](runtime::Legend& legend) {
                    const runtime::Totals& all = tally.all();
                    const double score = runScore(all, parameters.secondsPerPoint, minutes);
                    legend.setScore(score);
                    // A run of one task has no first half: its values keep their presets.
                    if (const auto halves = tally.halves()) {
                        const double first = firstHalfScore(halves->first, parameters.secondsPerPoint, minutes);
                        legend.setHalfScores(first, score - first);
                    }
                    legend.set(rowsPerTask, parameters.rowCount);
                    legend.set(smallestNumber, parameters.rangeMin);
                    legend.set(largestNumber, parameters.rangeMax);
                    legend.set(rowsShown, parameters.rowCount * all.tasks);
                    if (demoSeconds) {
                        legend.set(demoSecondsSpent, *demoSeconds);
                        legend.set(demoSecondsAllowed, parameters.demoSeconds());
                    }
                    if (repeatFollows) legend.setLines({formats::ResultLine::Heading});
                },
            .feedbackLines = lines};
}

const runtime::ExerciseTable<Run, Outcome> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Run{.lesson = {.parameters = readParameters(session)}}; },
    .facts =
        [](const Run& run) {
            const Parameters& parameters = run.lesson.parameters;
            return runtime::RunFacts{.modeWord = parameters.options.word(),
                                     .secondsPerPoint = parameters.secondsPerPoint,
                                     .answersPerTask = parameters.rowCount};
        },
    .load = [](runtime::Session& session, Run& run) { loadPictures(session, run.lesson); },
    .start = [](runtime::Session& session, const Run& run) { return startScreen(session, run.lesson.parameters); },
    .chosen =
        [](runtime::Session& session, Run& run, const runtime::StartChoice& choice) {
            const Parameters& parameters = run.lesson.parameters;
            if (!offersDemonstration(session, parameters)) return;
            run.demoSeconds =
                choice.offerAccepted ? showDemonstration(session, run.lesson, parameters.demoSeconds()) : 0;
        },
    .play =
        [](runtime::Session& session, Run& run) {
            std::vector<int> failedStarts;
            runtime::Tally tally = playTasks(session, run.lesson, {}, failedStarts);
            return Outcome{.tally = std::move(tally), .failedStarts = std::move(failedStarts)};
        },
    .end = ending,
    // The tasks that went wrong are repeated with their numbers.
    .afterResult =
        [](runtime::Session& session, Run& run, Outcome& outcome) {
            std::vector<int>& failedStarts = outcome.failedStarts;
            runtime::offerRepeats(
                session, [&] { return static_cast<int>(failedStarts.size()); },
                [&] {
                    const std::vector<int> repeatStarts = std::exchange(failedStarts, {});
                    playTasks(session, run.lesson, repeatStarts, failedStarts);
                },
                {.onlyWhenAsked = true});
        },
};

}  // namespace
}  // namespace addup

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, addup::profile, addup::table);
}
