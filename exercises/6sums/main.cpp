// Mental arithmetic: generated tasks, stored tasks, and word problems with explanations.

#include <optional>
#include <utility>

#include "exercises/6sums/forms.h"
#include "exercises/6sums/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/errors.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace sums {
namespace {

/// 100 points, 20 more for each right answer and 10 less for each one at the second try, and a point less for each
/// whole stretch of the alternative's seconds. Each half pays for its own whole stretches, so the total may be a point
/// above the running score. The score is made from the times as the result stores them.
constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::Score, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points =
        runtime::PointsRule{
            .perRight = 20, .perHelp = 10, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum},
    // A run of one task has no half-time task: that task is all of the second half.
    .shortRunIsSecondHalf = true,
    // The list of tasks is read before the lists and the adaptation's state bits are set; the pictures after them.
    .noted = {.lists = runtime::RecordStep::Loaded, .states = runtime::RecordStep::Loaded},
};

using runtime::Session;

constexpr runtime::Profile profile{
    .logId = "Sums",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst,
               .errorTitle = "",
               .form = runtime::spacedFormPlaces,
               .reading = {.texts = "Modul1: prbinput",
                           .palette = "Modul1: readPal64",
                           .pictureFile = "Modul2: fngrafin"}},
    // The level digits of an adaptive run are joined to the item list and end the line without a comma. The presets
    // follow the settings, and without them the cancel record goes where they were looked for: it names no variant.
    .results = {.layout = {.lists = {.level = {.atEnd = ""}}},
                .variantLetterWithSettings = true,
                .recordInCommandLineFolder = true},
    .start = {.scaledRuleGaps = true,
              .middleDots = true,
              .offerCountsWhenAnswered = true,
              .titleLimits = {.top = -10, .right = runtime::designWidth}},
    .practiceEnd = {.textTop = 220, .pointSize = 18, .continueBounds = {430, 420, 107, 33}},
    .dialect = vec::dialects::arithmetic,
    .loader = vec::loaders::arithmetic,
};

runtime::StartScreen startScreen(Session& session, const Lesson& lesson) {
    const Parameters& parameters = lesson.parameters;
    runtime::StartScreen screen{.extraLines = runtime::scoreRuleLines(session, parameters.secondsPerPoint)};
    std::vector<std::string>& lines = screen.extraLines;
    if (parameters.has(Mode::SecondTry)) lines.push_back(" " + lesson.texts[Text::SecondTryRule]);
    if (lesson.questionMode) {
        lines.insert(lines.end(),
                     {"", " " + lesson.texts[Text::ExplanationRule1], " " + lesson.texts[Text::ExplanationRule2]});
    }
    if (lesson.hasVariants()) screen.variants = runtime::countVariants(session, parameters.entryCount);
    return screen;
}

/// What lasts across both phases.
struct Setup {
    explicit Setup(Session& session) : lesson(readLesson(session)) {}
    Setup(const Setup&) = delete;

    Lesson lesson;
    /// The entries of the list that come before the chosen variant.
    int listOffset = 0;
    /// The next entry of a list of word problems: the counted run goes on behind the practice, whose solutions have
    /// been shown.
    int nextEntry = 0;
    /// Made for the first phase.
    std::optional<Generator> generator;
    /// A plain list, read once the variant is known. The practice has the same tasks as the counted run.
    std::optional<TaskList> plainList;
};

void takeVariant(Session& session, Setup& setup, const runtime::StartChoice& choice) {
    const Lesson& lesson = setup.lesson;
    const int variants = lesson.hasVariants() ? runtime::countVariants(session, lesson.parameters.entryCount) : 1;
    setup.listOffset = lesson.parameters.entryCount / variants * (choice.variant - 1);
    setup.nextEntry = setup.listOffset;
}

Outcome playGenerated(Session& session, Setup& setup) {
    const Lesson& lesson = setup.lesson;
    if (!setup.generator) setup.generator.emplace(lesson.parameters, lesson.notation, session.random);
    Generator& generator = *setup.generator;
    return playOneLineTasks(session, lesson,
                            [&](const Difficulty& difficulty) { return generator.generateTask(difficulty.ranges()); });
}

Outcome playLevelledList(Session& session, const Lesson& lesson) {
    return playOneLineTasks(session, lesson, [&, previousItem = 0](const Difficulty& difficulty) mutable {
        const Task& task = drawByLevel(lesson.levelledTasks, difficulty.level(), previousItem, session.random);
        previousItem = task.item;
        return task;
    });
}

Outcome playPlainList(Session& session, Setup& setup) {
    if (!setup.plainList) {
        const runtime::Place place(session, "Form1: readRestOfList");
        setup.plainList = readRestOfList(*setup.lesson.unreadList, session.codePage(), setup.listOffset,
                                         session.commandLine.taskCount);
    }
    const TaskList& list = *setup.plainList;
    const NextTask next = [&](const Difficulty&) { return list[(session.phase.taskNo - 1) % list.size()].task; };
    return playOneLineTasks(session, setup.lesson, next);
}

Outcome playExplainedList(Session& session, Setup& setup) {
    const int firstEntry = std::exchange(setup.nextEntry, setup.nextEntry + session.phase.taskCount);
    return playExplainedTasks(session, setup.lesson, setup.listOffset, firstEntry);
}

Outcome play(Session& session, Setup& setup) {
    const Lesson& lesson = setup.lesson;
    const Source source = lesson.parameters.source();
    if (source == Source::Generated) return playGenerated(session, setup);
    if (source == Source::ExplainedList) return playExplainedList(session, setup);
    return lesson.adaptive() ? playLevelledList(session, lesson) : playPlainList(session, setup);
}

const runtime::ExerciseTable<Setup, Outcome> table{
    .plan = resultPlan,
    .read = [](Session& session) { return Setup(session); },
    .facts = [](const Setup& setup) { return runFacts(setup.lesson); },
    .load = [](Session& session, Setup& setup) { loadTasks(session, setup.lesson); },
    .prepare = [](Session& session, Setup& setup) { loadPicturesAndColours(session, setup.lesson); },
    .start = [](Session& session, const Setup& setup) { return startScreen(session, setup.lesson); },
    .chosen = takeVariant,
    .play = play,
    .end = [](Session& session, const Setup& setup,
              const Outcome& outcome) { return ending(session, setup.lesson, outcome); },
};

}  // namespace
}  // namespace sums

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, sums::profile, sums::table);
}
