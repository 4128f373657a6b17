// Colour words: colours named, found and told apart from the words that name them.

#include "base/number.h"
#include "exercises/6hue/forms.h"
#include "exercises/6hue/parameters.h"
#include "exercises/6hue/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"
#include "runtime/run/profile.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace hue {
namespace {

constexpr runtime::Profile profile{
    .logId = "Dozure",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirstJoined,
               .missingFileLine = formats::LogLineForm::MonthFirstJoined,
               // The report of a fault names the program, as its other boxes do.
               .errorTitle = "6hue",
               // The settings are read without a check: a missing file is a fault of the start form's load.
               .settingsChecked = false,
               // The grid search's stroke font is opened without a check, as its form loads.
               .strokeFontsChecked = false,
               .form = {.load = "Form1: Form_Load", .loadFileCheck = "Form1: Load", .paint = "Form1: Form_Paint"},
               .reading = {.texts = "Modul1: prbinput",
                           .textsCheck = "Modul1: prbinput",
                           .palette = "Modul1: readPal64",
                           .pictureFile = "Modul2: fngrafin"}},
    .results = {.appendResults = true, .listsAtStart = {formats::ListFlag::Values, formats::ListFlag::Times}},
    .start = {.continueOnRelease = true, .titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 220,
                    .pointSize = 18,
                    .continueBounds = {270, 380, 100, 30},
                    .withoutCancelButton = true,
                    .textSlot = static_cast<int>(hue::Slot::Text)},
    .dialect = vec::dialects::colourWords,
    .loader = vec::loaders::colourWords,
};

/// The letters of the yes-no tasks' words.
constexpr std::string_view letterFile = "alfa.vec";

/// The texts: the stroke font's name, questions, words and screens, and last the heading of the feedback file.
constexpr runtime::TextBlockLayout textLayout{.capacity = 33, .overlong = runtime::Overlong::LeftUnread};

/// State word 1 notes a mouse when the command line says that there is one.
base::Flags<formats::RunState> mouseState(const runtime::Session& session) {
    if (!session.commandLine.mousePresent) return {};
    return {formats::RunState::MouseOrKeys};
}

/// Bit 6 hides the time and score lines, and in the grid search the final result and comparison too.
base::Flags<formats::Feedback> shownFeedback(const Alternative& alternative) {
    if (alternative.has(Option::HideTimeScore)) return {};
    if (alternative.kind() == TaskKind::GridSearch) {
        return {formats::Feedback::AnswerTime, formats::Feedback::Score, formats::Feedback::FinalResult,
                formats::Feedback::FinalComparison};
    }
    return {formats::Feedback::AnswerTime, formats::Feedback::Score};
}

/// What every kind of task stores about its run.
void describe(runtime::Session& session, const Alternative& alternative, double secondsPerPoint) {
    runtime::describeRun(session, selectionPlan,
                         {.modeWord = alternative.word,
                          .feedback = shownFeedback(alternative),
                          .offered = mouseState(session),
                          .secondsPerPoint = secondsPerPoint});
}

/// The start form, with the rule of the score, once the run's colours stand in the palette.
template <class Colours>
void start(runtime::Session& session, const Alternative& alternative, const Colours& colours, double secondsPerPoint) {
    setupPalette(session, alternative, colours);
    runtime::showStartForm(session, {.extraLines = runtime::scoreRuleLines(session, secondsPerPoint)});
}

/// Ends a run of one block: its legend, and the chance of a right answer by guessing.
void endBlockRun(runtime::Session& session, const runtime::Tally& tally, double secondsPerPoint, double chance) {
    runtime::endRun(session, {.tally = &tally, .legend = [&](runtime::Legend& legend) {
                                  storeBlockLegend(legend, tally, secondsPerPoint, session.phase.taskCount,
                                                   session.texts.scoreUnit);
                                  legend.set(formats::value28, chance);
                              }});
}

void runSelection(runtime::Session& session, Alternative& alternative, base::FieldReader& fields) {
    const SelectionParameters parameters = readSelection(session, alternative, fields);
    describe(session, alternative, parameters.secondsPerPoint);
    // Outside the grid search an accepted offer only exchanges the task counts: the run has as many tasks as the
    // practice would have had, and is stored as any other.
    start(session, alternative, parameters.colours, parameters.secondsPerPoint);
    SelectionRules rules(parameters, alternative.texts, session.random);
    const int blocks = parameters.taskBlocks();
    int totalRight = 0, totalTasks = 0, blocksDone = 0;
    for (size_t step = 0; step < parameters.steps.size(); ++step) {
        const Subtype subtype = parameters.steps[step];
        // Each step of the pattern, the demonstration's too, names the run by its character as it begins.
        runtime::noteVariantLetter(session, std::string(1, parameters.letters[step]));
        if (subtype == Subtype::Demonstration) {
            showSelectionDemo(session, alternative, parameters);
            continue;
        }
        runtime::clearTasks(session);
        session.phase.taskNo = 0;
        const runtime::Tally tally = playSelectionBlock(session, alternative, rules, subtype);
        totalRight += tally.all().right;
        totalTasks += tally.all().tasks;
        const bool last = ++blocksDone == blocks;
        std::vector<std::string> feedbackLines;
        if (last && blocks > 1) {
            const formats::PrbTexts& texts = session.texts;
            const std::string tasks = base::str(totalTasks);
            const std::string right = base::str(totalRight);
            feedbackLines = {alternative.texts.fromEnd(0),
                             "(" + texts.tallyLead + tasks + " " +
                                 std::string(base::formForCount(texts.tallyMiddle, tasks)) + right + " " +
                                 std::string(base::formForCount(texts.tallyTail, right)) + ")"};
        }
        runtime::endRun(session, {.tally = &tally,
                                  .legend =
                                      [&](runtime::Legend& legend) {
                                          storeBlockLegend(legend, tally, parameters.secondsPerPoint,
                                                           session.phase.taskCount, session.texts.scoreUnit);
                                          legend.set(formats::value28,
                                                     static_cast<double>(static_cast<float>(rules.chance(subtype))));
                                          if (!last) legend.setLines({});
                                      },
                                  .feedbackLines = feedbackLines});
        if (!last) showBetweenBlocks(session, alternative);
    }
}

void runMemory(runtime::Session& session, Alternative& alternative, base::FieldReader& fields) {
    const MemoryParameters parameters = readMemory(session, alternative, fields);
    describe(session, alternative, parameters.secondsPerPoint);
    start(session, alternative, parameters.colours, parameters.secondsPerPoint);
    // Each kind of task names the run by its letter as its form loads: a cancel on the start form still says "A".
    runtime::noteVariantLetter(session, "M");
    const runtime::Tally tally = playMemory(session, alternative, parameters);
    const double chance = 1.0 / static_cast<double>(parameters.colours.size() - 1);
    endBlockRun(session, tally, parameters.secondsPerPoint, static_cast<double>(static_cast<float>(chance)));
}

void runYesNo(runtime::Session& session, Alternative& alternative, base::FieldReader& fields) {
    const YesNoParameters parameters = readYesNo(session, alternative, fields);
    describe(session, alternative, parameters.secondsPerPoint);
    start(session, alternative, parameters.colours, parameters.secondsPerPoint);
    runtime::noteVariantLetter(session, "8");
    const VectorText letters(
        runtime::loadPictures(session, session.file(formats::Path::VectorPictures, std::string(letterFile))));
    showYesNoDemo(session, alternative, parameters, letters);
    const runtime::Tally tally = playYesNo(session, alternative, parameters, letters);
    endBlockRun(session, tally, parameters.secondsPerPoint, 0.5);
}

void runGrid(runtime::Session& session, Alternative& alternative, base::FieldReader& fields) {
    const GridParameters parameters = readGrid(session, alternative, fields);
    describe(session, alternative, parameters.secondsPerPoint);
    start(session, alternative, parameters.items, parameters.secondsPerPoint);
    // The font is the first thing that the grid's form loads, once the start form has been answered; the letter "B"
    // follows it.
    fonts::StrokeFont font = [&] {
        const runtime::Place place(session, "sfarab: Form_Load");
        return runtime::loadStrokeFont(session, alternative.texts[Text::FontName]);
    }();
    if (alternative.has(Option::LetterB)) runtime::noteVariantLetter(session, "B");
    int framed = 0;
    const runtime::Tally tally =
        runtime::runPhases(session, [&] { return playGrid(session, alternative, parameters, font, framed); });
    const double chance = 1.0 / static_cast<double>(parameters.items.size());
    endBlockRun(session, tally, parameters.secondsPerPoint, static_cast<double>(static_cast<float>(chance)));
}

// A run of its own: the alternative's kind of task, known only once its line is read, decides what is read next and
// how the tasks are played. A selection run plays the steps of its pattern one after the other, blocks each stored as
// it ends and demonstrations among them, each step naming the run by its own character; outside the grid search a yes
// to the offer only exchanges the task counts, and the one run is stored as any other. The exercise table's blocks
// are named by their number and follow a practice played as a phase of its own, so it would have to take steps that
// the program names, demonstrations among its blocks, and an offer that changes the counted phase.
void run(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, textLayout);
    Alternative alternative = openAlternative(session, fields);
    alternative.texts = std::move(texts);
    // The start form notes the flag word and the mouse as soon as the alternative's line is read: a fault in what its
    // kind of task reads on is recorded with them.
    runtime::noteModeWord(session, alternative.word);
    if (session.commandLine.mousePresent) runtime::noteOffer(session, formats::RunState::MouseOrKeys);
    switch (alternative.kind()) {
        case TaskKind::Selection:
            return runSelection(session, alternative, fields);
        case TaskKind::Memory:
            return runMemory(session, alternative, fields);
        case TaskKind::YesNo:
            return runYesNo(session, alternative, fields);
        case TaskKind::GridSearch:
            return runGrid(session, alternative, fields);
    }
}

}  // namespace
}  // namespace hue

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, hue::profile, hue::run);
}
