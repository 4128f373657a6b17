// Names on the map: the client drags name tags onto the points of a map where they belong.

#include <numeric>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6pinup/forms.h"
#include "exercises/6pinup/score.h"
#include "runtime/exercise.h"
#include "runtime/item_log.h"
#include "runtime/notices.h"
#include "runtime/profile.h"
#include "runtime/results.h"
#include "runtime/start_form.h"

namespace pinup {
namespace {

constexpr runtime::Profile profile{
    .logId = "Ruvuzevovi Drag",
    .offer = runtime::Offer::Demonstration,
    // The palette is read without a check: a missing one is a fault of its reading.
    .startUp = {.colourTableChecked = false},
    .errors = {.errorLine = formats::LogLineForm::MonthFirstJoined,
               .missingFileLine = formats::LogLineForm::MonthFirst,
               .exerciseFile = runtime::ExerciseFileCheck::OpenError,
               .pictureFilesChecked = false,
               // The settings file is checked with the place True.
               .form = {.loadFileCheck = "True"},
               // The palette's reader is the texts' reader's neighbour, and reports its faults from that place.
               .reading = {.palette = "module1:prbinput"}},
    .results = {.countSentinel = -99999,
                .noListsInRepeatPass = true,
                .listsAtStart = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items}},
    .dialect = {.dotAnglesInRadians = true},
    .loader = {.capacity = 101},
};

/// A demonstration that may be offered: the seconds it may take and those it took.
struct Demonstration {
    double allowed = 0;
    double seconds = 0;
};

/// The tasks of the variant, in the order in which they are played.
std::vector<int> blockOf(runtime::Session& session, const Lesson& lesson, int variant) {
    const int taskCount = session.phase.taskCount;
    const Variants variants(static_cast<int>(lesson.tasks.size()),
                            runtime::countVariants(session, lesson.tasks.size()));
    std::vector<int> block(taskCount);
    std::iota(block.begin(), block.end(), variants.firstLine(variant));
    if (lesson.parameters.has(Option::ShuffleTasks)) {
        // Each place swaps with one drawn from the whole block.
        for (int& task : block) std::swap(task, block[session.random.below(taskCount)]);
    }
    return block;
}

void writeResult(runtime::Session& session, const Lesson& lesson, const std::optional<Demonstration>& demonstration,
                 const runtime::Tally& tally, bool repeatFollows) {
    const double demoSeconds = demonstration ? demonstration->seconds : 0;
    std::vector<std::string> lines;
    if (!repeatFollows) {
        const runtime::Totals& all = tally.all();
        lines = feedbackLines(lesson.parameters.texts[Text::FeedbackPercent],
                              lesson.parameters.texts[Text::DemoSeconds], all.points / all.tasks, demoSeconds);
    }
    runtime::endRun(session, {.tally = &tally,
                              .legend =
                                  [&](runtime::Legend& legend) {
                                      if (demonstration) {
                                          legend.set(demoSecondsSpent, demonstration->seconds);
                                          legend.set(demoSecondsAllowed, demonstration->allowed);
                                      }
                                      legend.set(tagsShown, tally.all().tasks * lesson.parameters.tagCount);
                                      if (repeatFollows) legend.setLines({formats::ResultLine::Heading});
                                  },
                              .feedbackLines = lines,
                              .startPoints = startPoints(demoSeconds)});
}

/// The order is the program's own: the demonstration shows the chosen variant, and the tasks that went wrong may be
/// repeated after the result is stored.
void run(runtime::Session& session) {
    Parameters read = readParameters(session);
    runtime::describeRun(
        session, resultPlan,
        {.modeWord = read.options.word(), .secondsPerPoint = read.secondsPerPoint, .answersPerTask = read.tagCount});
    checkParameters(read);
    runtime::reachStep(session, runtime::RecordStep::Loaded);
    const Lesson lesson = readLesson(session, std::move(read));
    const Parameters& parameters = lesson.parameters;

    const double limit = parameters.demoLimit < 0 ? 3600 : parameters.demoLimit;
    const bool offer = limit > 0 && (runtime::offerAllowed(session) || parameters.has(Option::OfferDemonstration));
    runtime::StartScreen screen{.extraLines = runtime::scoreRuleLines(session, parameters.secondsPerPoint),
                                .offer = offer,
                                .variants = runtime::countVariants(session, static_cast<int>(lesson.tasks.size()))};
    std::optional<Demonstration> demonstration;
    if (offer) {
        screen.extraLines.insert(
            screen.extraLines.end(),
            {"", base::replace(session.texts.demoOfferLine1, " /", base::str(base::toInt(limit / 60))),
             session.texts.demoOfferLine2});
        demonstration = Demonstration{.allowed = limit};
    }
    const runtime::StartChoice choice = runtime::showStartForm(session, screen);
    const std::vector<int> block = blockOf(session, lesson, choice.variant);
    if (choice.offerAccepted) demonstration.value().seconds = showDemonstration(session, lesson, block, limit);

    runtime::ItemLog log(session, "whlng:labelja_click");
    const runtime::Tally tally = playMaps(session, lesson, block, log);
    writeResult(session, lesson, demonstration, tally, log.taskCount() > 0);
    runtime::offerRepeats(
        session, [&] { return log.taskCount(); },
        [&] {
            log.startRepeat();
            playMaps(session, lesson, block, log);
        });
}

}  // namespace
}  // namespace pinup

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, pinup::profile, pinup::run);
}
