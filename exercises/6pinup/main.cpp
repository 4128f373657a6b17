// Names on the map: the client drags name tags onto the points of a map where they belong.

#include <memory>
#include <numeric>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6pinup/forms.h"
#include "exercises/6pinup/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/notices.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/item_log.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"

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
                .listsAtStart = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
                // Without settings the program reports them missing and ends, writing no record.
                .recordWithoutSettings = false},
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

/// What the run keeps between its steps: the lesson, read once its alternative is checked, the chosen variant's block,
/// and the demonstration, where one was offered.
struct Run {
    Lesson lesson;
    std::vector<int> block;
    std::optional<Demonstration> demonstration;
};

/// A pass and the log of the tasks that went wrong in it, which a repeat pass plays again.
struct Outcome {
    runtime::Tally tally;
    std::unique_ptr<runtime::ItemLog> log;
};

double demoLimit(const Parameters& parameters) {
    return parameters.demoLimit < 0 ? 3600 : parameters.demoLimit;
}

bool offersDemonstration(const runtime::Session& session, const Parameters& parameters) {
    return demoLimit(parameters) > 0 && (runtime::offerAllowed(session) || parameters.has(Option::OfferDemonstration));
}

runtime::StartScreen startScreen(runtime::Session& session, const Lesson& lesson) {
    const Parameters& parameters = lesson.parameters;
    const bool offer = offersDemonstration(session, parameters);
    runtime::StartScreen screen{.extraLines = runtime::scoreRuleLines(session, parameters.secondsPerPoint),
                                .offer = offer,
                                .variants = runtime::countVariants(session, static_cast<int>(lesson.tasks.size()))};
    if (offer) {
        screen.extraLines.insert(
            screen.extraLines.end(),
            {"", base::replace(session.texts.demoOfferLine1, " /", base::str(base::toInt(demoLimit(parameters) / 60))),
             session.texts.demoOfferLine2});
    }
    return screen;
}

runtime::Ending ending(const runtime::Session&, const Run& run, const Outcome& outcome) {
    const Lesson& lesson = run.lesson;
    const std::optional<Demonstration>& demonstration = run.demonstration;
    const runtime::Tally& tally = outcome.tally;
    const bool repeatFollows = outcome.log->taskCount() > 0;
    const double demoSeconds = demonstration ? demonstration->seconds : 0;
    std::vector<std::string> lines;
    if (!repeatFollows) {
        const runtime::Totals& all = tally.all();
        lines = feedbackLines(lesson.parameters.texts[Text::FeedbackPercent],
                              lesson.parameters.texts[Text::DemoSeconds], all.points / all.tasks, demoSeconds);
    }
    return {.tally = &tally,
            .legend =
                [&demonstration, &tally, &lesson, repeatFollows](runtime::Legend& legend) {
                    if (demonstration) {
                        legend.set(demoSecondsSpent, demonstration->seconds);
                        legend.set(demoSecondsAllowed, demonstration->allowed);
                    }
                    legend.set(tagsShown, tally.all().tasks * lesson.parameters.tagCount);
                    if (repeatFollows) legend.setLines({formats::ResultLine::Heading});
                },
            .feedbackLines = lines,
            .startPoints = startPoints(demoSeconds)};
}

const runtime::ExerciseTable<Run, Outcome> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Run{.lesson = {.parameters = readParameters(session)}}; },
    .facts =
        [](const Run& run) {
            const Parameters& read = run.lesson.parameters;
            return runtime::RunFacts{.modeWord = read.options.word(),
                                     .secondsPerPoint = read.secondsPerPoint,
                                     .answersPerTask = read.tagCount};
        },
    .load = [](runtime::Session&, Run& run) { checkParameters(run.lesson.parameters); },
    // The maps and tasks are read once the state bits are in a cancel record.
    .prepare =
        [](runtime::Session& session, Run& run) {
            run.lesson = readLesson(session, std::move(run.lesson.parameters));
            if (offersDemonstration(session, run.lesson.parameters)) {
                run.demonstration = Demonstration{.allowed = demoLimit(run.lesson.parameters)};
            }
        },
    .start = [](runtime::Session& session, const Run& run) { return startScreen(session, run.lesson); },
    // The demonstration shows the chosen variant.
    .chosen =
        [](runtime::Session& session, Run& run, const runtime::StartChoice& choice) {
            run.block = blockOf(session, run.lesson, choice.variant);
            if (choice.offerAccepted) {
                run.demonstration.value().seconds =
                    showDemonstration(session, run.lesson, run.block, run.demonstration->allowed);
            }
        },
    .play =
        [](runtime::Session& session, Run& run) {
            auto log = std::make_unique<runtime::ItemLog>(session, "whlng:labelja_click");
            runtime::Tally tally = playMaps(session, run.lesson, run.block, *log);
            return Outcome{.tally = std::move(tally), .log = std::move(log)};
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
                    playMaps(session, run.lesson, run.block, log);
                });
        },
};

}  // namespace
}  // namespace pinup

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, pinup::profile, pinup::table);
}
