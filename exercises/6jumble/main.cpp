// Character confusion: putting the tilted lines of a text back in order, making a changing letter match a reference,
// and rebuilding a field of code-page characters.

#include "exercises/6jumble/forms.h"
#include "exercises/6jumble/text_list.h"
#include "runtime/exercise.h"
#include "runtime/palette.h"
#include "runtime/profile.h"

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
                .listsAtStart = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items}},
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

runtime::RunFacts factsOf(const runtime::Session& session, const Parameters& parameters, const Counts& counts) {
    using formats::RunState;
    // The field task marks its runs in the option word.
    constexpr int fieldMark = 1 << 8;
    runtime::RunFacts facts{
        .modeWord = parameters.options.word() | (parameters.kind == Kind::CharacterField ? fieldMark : 0),
        .variantLetter = kindLetter(parameters.kind),
        .helpText = parameters.kind != Kind::TextLines,
        .secondsPerPoint = parameters.secondsPerPoint};
    if (parameters.kind == Kind::CharacterField) facts.offeredByTaskForm.set(RunState::MouseOrKeys);
    if (parameters.kind == Kind::SingleCharacter && session.commandLine.mousePresent)
        facts.offered.set(RunState::MouseOrKeys);
    if (counts.helpEnabled) facts.offered.set(RunState::Help);
    return facts;
}

// The program runs in its own order because its three kinds of task have plans of their own (the points rule, the
// list line, the step at which the field task notes its lists), which are known only once the alternative is read;
// a table holds one plan.
void run(runtime::Session& session) {
    const Parameters parameters = readParameters(session);
    Counts counts{.helpEnabled = parameters.kind != Kind::TextLines && session.has(formats::RunMode::HelpOnRequest)};
    const runtime::ResultPlan& plan = planOf(parameters);
    runtime::describeRun(session, plan, factsOf(session, parameters, counts));
    session.palette.useTableInOrder();

    runtime::StartScreen screen;
    if (counts.helpEnabled) screen.extraLines.push_back(" " + parameters.texts[Text::HelpHint]);
    std::optional<TextList> list;
    if (parameters.kind == Kind::TextLines) {
        list.emplace(openTextList(session, parameters));
        screen.variants = list->variants;
    }
    const runtime::StartChoice choice = runtime::showStartForm(session, screen);

    runtime::Tally tally(0);
    switch (parameters.kind) {
        case Kind::CharacterField:
            tally = playField(session, parameters, counts);
            break;
        case Kind::SingleCharacter:
            tally = playSingle(session, parameters, counts);
            break;
        case Kind::TextLines:
            tally = playText(session, parameters, readVariant(session, parameters, *list, choice.variant));
            break;
    }
    runtime::endRun(session, {.tally = &tally,
                              .legend =
                                  [&](runtime::Legend& legend) {
                                      if (parameters.kind == Kind::TextLines) {
                                          storeTextLegend(legend, tally);
                                      } else {
                                          storeCharacterLegend(legend, tally, counts);
                                      }
                                  },
                              .feedbackLines = feedbackLines(parameters, tally)});
}

}  // namespace
}  // namespace jumble

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, jumble::profile, jumble::run);
}
