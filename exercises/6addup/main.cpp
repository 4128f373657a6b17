// Drag arithmetic: numerals or blocks are carried into the cells beside quantities to count them.

#include "base/number.h"
#include "base/text.h"
#include "exercises/6addup/forms.h"
#include "exercises/6addup/score.h"
#include "runtime/exercise.h"
#include "runtime/media_files.h"
#include "runtime/notices.h"
#include "runtime/palette.h"
#include "runtime/profile.h"
#include "runtime/results.h"
#include "runtime/start_form.h"

namespace addup {
namespace {

constexpr runtime::Profile profile{
    .logId = "6addup",
    .offer = runtime::Offer::Demonstration,
    .results = {.countSentinel = -99999, .noListsInRepeatPass = true},
    .start = {.continueBounds = {270, 430, 100, 30}, .answerOnRelease = true},
    .loader = vec::loaders::countedInOrder,
};

/// The pictures and colours, read once the run is described: a cancel record after a missing picture file has the
/// lists, the option word and the state bits.
void loadPictures(runtime::Session& session, Lesson& lesson) {
    const Parameters& parameters = lesson.parameters;
    lesson.pictures =
        runtime::loadPictures(session, session.file(formats::Path::VectorPictures, parameters.pictureFile));
    session.palette.useIndexes(parameters.texts.fromEnd(parameters.colourLine));
}

/// The first pass's result, written before any repeat: the repeat passes are not scored.
void writeResult(runtime::Session& session, const Lesson& lesson, const runtime::Tally& tally,
                 std::optional<double> demoSeconds, double demoLimit, bool repeatFollows) {
    const Parameters& parameters = lesson.parameters;
    const runtime::Totals& all = tally.all();
    const double minutes = demoMinutes(demoSeconds.value_or(0));
    std::vector<std::string> lines;
    if (!repeatFollows) {
        lines = feedbackLines(parameters.texts[Text::FeedbackPercent], parameters.texts[Text::DemoSeconds],
                              all.points / all.tasks, demoSeconds.value_or(0));
    }
    runtime::endRun(session, {.tally = &tally,
                              .legend =
                                  [&](runtime::Legend& legend) {
                                      const double score = runScore(all, parameters.secondsPerPoint, minutes);
                                      legend.setScore(score);
                                      // A run of one task has no first half: its values keep their presets.
                                      if (const auto halves = tally.halves()) {
                                          const double first =
                                              firstHalfScore(halves->first, parameters.secondsPerPoint, minutes);
                                          legend.setHalfScores(first, score - first);
                                      }
                                      legend.set(rowsPerTask, parameters.rowCount);
                                      legend.set(smallestNumber, parameters.rangeMin);
                                      legend.set(largestNumber, parameters.rangeMax);
                                      legend.set(rowsShown, parameters.rowCount * all.tasks);
                                      if (demoSeconds) {
                                          legend.set(demoSecondsSpent, *demoSeconds);
                                          legend.set(demoSecondsAllowed, demoLimit);
                                      }
                                      if (repeatFollows) legend.setLines({formats::ResultLine::Heading});
                                  },
                              .feedbackLines = lines});
}

/// The order is the program's own, which the table cannot hold: the demonstration between the start form and the
/// tasks, and the tasks that went wrong repeated with their numbers after the result is stored.
void run(runtime::Session& session) {
    Lesson lesson{.parameters = readParameters(session)};
    const Parameters& parameters = lesson.parameters;
    runtime::describeRun(session, resultPlan,
                         {.modeWord = parameters.options.word(),
                          .secondsPerPoint = parameters.secondsPerPoint,
                          .answersPerTask = parameters.rowCount});
    loadPictures(session, lesson);
    runtime::reachStep(session, runtime::RecordStep::Loaded);

    const double limit = parameters.demoSeconds();
    const bool offer = limit > 0 && (runtime::offerAllowed(session) || parameters.has(Option::OfferDemonstration));
    runtime::StartScreen screen{.extraLines = runtime::scoreRuleLines(session, parameters.secondsPerPoint),
                                .offer = offer};
    screen.extraLines.insert(screen.extraLines.begin(), "");
    screen.extraLines.push_back("");
    std::optional<double> demoSeconds;
    if (offer) {
        screen.extraLines.insert(screen.extraLines.end(),
                                 {base::replace(session.texts.demoOfferLine1, " /", base::str(base::toInt(limit / 60))),
                                  session.texts.demoOfferLine2});
        demoSeconds = 0;
    }
    const runtime::StartChoice choice = runtime::showStartForm(session, screen);
    if (choice.offerAccepted) demoSeconds = showDemonstration(session, lesson, limit);

    std::vector<int> failedStarts;
    const runtime::Tally tally = playTasks(session, lesson, {}, failedStarts);
    const bool repeatOffered = session.has(formats::RunMode::OfferRepeat) && !failedStarts.empty();
    writeResult(session, lesson, tally, demoSeconds, limit, repeatOffered);
    runtime::offerRepeats(
        session, [&] { return static_cast<int>(failedStarts.size()); },
        [&] {
            const std::vector<int> repeatStarts = std::exchange(failedStarts, {});
            playTasks(session, lesson, repeatStarts, failedStarts);
        },
        {.onlyWhenAsked = true});
}

}  // namespace
}  // namespace addup

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, addup::profile, addup::run);
}
