// Character confusion: putting the tilted lines of a text back in order, making a changing letter match a reference,
// and rebuilding a field of code-page characters.

#include <optional>
#include <vector>

#include "exercises/6jumble/forms.h"
#include "exercises/6jumble/text_list.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"

namespace jumble {
namespace {

constexpr runtime::Profile profile{
    .logId = "Jumblework",
    .startUp = {.colourTableChecked = false},
    .errors = {.errorLine = formats::LogLineForm::MonthFirst,
               .missingFileLine = formats::LogLineForm::MonthFirst,
               // Only the settings are looked for first; a file missing as the start form loads is an error of the
               // load, like any other.
               .missingFiles = runtime::MissingFiles::NotOpenedAtLoad,
               .exerciseFile = runtime::ExerciseFileCheck::OpenError,
               .form = {.load = "form1:load", .loadFileCheck = "True"},
               .reading = {.palette = "module1:readpal16"}},
    // The help digits end the line without a comma.
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.lists = {.help = {.atEnd = ""}}},
                .cancelReplaces = true,
                .variantLetterAtStart = "a",
                .listsAtStart = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
                // Without the settings the program ends at its message, and no record tells of the run.
                .recordWithoutSettings = false},
    .palette = {.file = formats::palette16Name, .fileEntries = 16, .slots = 17},
};

const runtime::ResultPlan& planOf(const Parameters& parameters) {
    switch (parameters.kind) {
        case Kind::TextLines:
            return textPlan;
        case Kind::CharacterField:
            return fieldPlan;
        case Kind::SingleCharacter:
            break;
    }
    return characterPlan;
}

/// The letter that the result notes until a variant is chosen.
std::string kindLetter(Kind kind) {
    switch (kind) {
        case Kind::SingleCharacter:
            return "v";
        case Kind::CharacterField:
            return "f";
        case Kind::TextLines:
            return "p";
    }
    return "a";
}

runtime::RunFacts factsOf(const Parameters& parameters, const Counts& counts, bool mousePresent) {
    using formats::RunState;
    // The field task marks its runs in the option word.
    constexpr int fieldMark = 1 << 8;
    runtime::RunFacts facts{
        .modeWord = parameters.options.word() | (parameters.kind == Kind::CharacterField ? fieldMark : 0),
        .variantLetter = kindLetter(parameters.kind),
        .helpText = parameters.kind != Kind::TextLines,
        .secondsPerPoint = parameters.secondsPerPoint};
    if (parameters.kind == Kind::CharacterField) facts.offeredByTaskForm.set(RunState::MouseOrKeys);
    if (parameters.kind == Kind::SingleCharacter && mousePresent) facts.offered.set(RunState::MouseOrKeys);
    if (counts.helpEnabled) facts.offered.set(RunState::Help);
    return facts;
}

/// What the run keeps between its steps: the counts of the character tasks, and for text lines the list, read before
/// the start form for its variants, and the entries of the chosen variant.
struct Run {
    Parameters parameters;
    Counts counts;
    bool mousePresent = false;
    std::optional<TextList> list;
    std::vector<Entry> entries;
};

// The three kinds of task have plans of their own: the points rule, the list line, the step at which the field task
// notes its lists.
const runtime::ExerciseTable<Run, runtime::Tally> table{
    .read =
        [](runtime::Session& session) {
            Run run{.parameters = readParameters(session)};
            run.counts.helpEnabled =
                run.parameters.kind != Kind::TextLines && session.has(formats::RunMode::HelpOnRequest);
            run.mousePresent = session.commandLine.mousePresent;
            return run;
        },
    .planOf = [](const Run& run) -> const runtime::ResultPlan& { return planOf(run.parameters); },
    .facts = [](const Run& run) { return factsOf(run.parameters, run.counts, run.mousePresent); },
    .load =
        [](runtime::Session& session, Run& run) {
            session.palette.useTableInOrder();
            if (run.parameters.kind == Kind::TextLines) run.list.emplace(openTextList(session, run.parameters));
        },
    .start =
        [](runtime::Session&, const Run& run) {
            runtime::StartScreen screen;
            if (run.counts.helpEnabled) screen.extraLines.push_back(" " + run.parameters.texts[Text::HelpHint]);
            if (run.list) screen.variants = run.list->variants;
            return screen;
        },
    .chosen =
        [](runtime::Session& session, Run& run, const runtime::StartChoice& choice) {
            if (run.list) run.entries = readVariant(session, run.parameters, *run.list, choice.variant);
        },
    .play =
        [](runtime::Session& session, Run& run) {
            switch (run.parameters.kind) {
                case Kind::CharacterField:
                    return playField(session, run.parameters, run.counts);
                case Kind::SingleCharacter:
                    return playSingle(session, run.parameters, run.counts);
                case Kind::TextLines:
                    break;
            }
            return playText(session, run.parameters, run.entries);
        },
    .end =
        [](runtime::Session&, const Run& run, const runtime::Tally& tally) {
            return runtime::Ending{.tally = &tally,
                                   .legend =
                                       [&run, &tally](runtime::Legend& legend) {
                                           if (run.parameters.kind == Kind::TextLines) {
                                               storeTextLegend(legend, tally);
                                           } else {
                                               storeCharacterLegend(legend, tally, run.counts);
                                           }
                                       },
                                   .feedbackLines = feedbackLines(run.parameters, tally)};
        },
};

}  // namespace
}  // namespace jumble

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, jumble::profile, jumble::table);
}
