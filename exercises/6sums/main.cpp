// Mental arithmetic: generated tasks, stored tasks, and word problems with explanations.

#include <utility>

#include "exercises/6sums/forms.h"
#include "runtime/errors.h"
#include "runtime/exercise.h"
#include "runtime/phases.h"
#include "runtime/profile.h"
#include "runtime/start_form.h"

namespace sums {
namespace {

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
    .start = {.scaledRuleGaps = true,
              .middleDots = true,
              .offerCountsWhenAnswered = true,
              .titleLimits = {.top = -10, .right = runtime::designWidth}},
    .practiceEnd = {.textTop = 220, .pointSize = 18, .continueBounds = {430, 420, 107, 33}},
    .dialect = vec::dialects::arithmetic,
    .loader = vec::loaders::arithmetic,
};

/// Shows the instruction, and returns how many entries of the list come before the chosen variant.
int introduce(Session& session, const Lesson& lesson) {
    const Parameters& parameters = lesson.parameters;
    runtime::StartScreen screen{.extraLines = runtime::scoreRuleLines(session, parameters.secondsPerPoint)};
    std::vector<std::string>& lines = screen.extraLines;
    if (parameters.has(Mode::SecondTry)) lines.push_back(" " + lesson.texts[Text::SecondTryRule]);
    if (lesson.questionMode) {
        lines.insert(lines.end(),
                     {"", " " + lesson.texts[Text::ExplanationRule1], " " + lesson.texts[Text::ExplanationRule2]});
    }
    if (lesson.hasVariants()) screen.variants = runtime::countVariants(session, parameters.entryCount);

    const int variant = runtime::showStartForm(session, screen).variant;
    return parameters.entryCount / screen.variants.value_or(1) * (variant - 1);
}

Outcome playGenerated(Session& session, const Lesson& lesson) {
    Generator generator(lesson.parameters, lesson.notation, session.random);
    const NextTask next = [&](const Difficulty& difficulty) { return generator.generateTask(difficulty.ranges()); };
    return runtime::runPhases(session, [&] { return playOneLineTasks(session, lesson, next); });
}

Outcome playLevelledList(Session& session, const Lesson& lesson) {
    return runtime::runPhases(session, [&] {
        return playOneLineTasks(session, lesson, [&, previousItem = 0](const Difficulty& difficulty) mutable {
            const Task& task = drawByLevel(lesson.levelledTasks, difficulty.level(), previousItem, session.random);
            previousItem = task.item;
            return task;
        });
    });
}

/// The practice has the same tasks as the counted run.
Outcome playPlainList(Session& session, const Lesson& lesson, int listOffset) {
    const runtime::Place place(session, "Form1: readRestOfList");
    const TaskList list =
        readRestOfList(*lesson.unreadList, session.codePage(), listOffset, session.commandLine.taskCount);
    const NextTask next = [&](const Difficulty&) { return list[(session.phase.taskNo - 1) % list.size()].task; };
    return runtime::runPhases(session, [&] { return playOneLineTasks(session, lesson, next); });
}

/// The counted run goes on behind the practice, whose solutions have been shown.
Outcome playExplainedList(Session& session, const Lesson& lesson, int listOffset) {
    int nextEntry = listOffset;
    return runtime::runPhases(session, [&] {
        const int firstEntry = std::exchange(nextEntry, nextEntry + session.phase.taskCount);
        return playExplainedTasks(session, lesson, listOffset, firstEntry);
    });
}

Outcome play(Session& session, const Lesson& lesson, int listOffset) {
    const Source source = lesson.parameters.source();
    if (source == Source::Generated) return playGenerated(session, lesson);
    if (source == Source::ExplainedList) return playExplainedList(session, lesson, listOffset);
    return lesson.adaptive() ? playLevelledList(session, lesson) : playPlainList(session, lesson, listOffset);
}

void run(Session& session) {
    const Lesson lesson = readLesson(session);
    describeRun(session, lesson);
    const int listOffset = introduce(session, lesson);
    endAccounting(session, lesson, play(session, lesson, listOffset));
}

}  // namespace
}  // namespace sums

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, sums::profile, sums::run);
}
