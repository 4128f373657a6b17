#include "main/person/identification.h"

#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "main/person/person.h"
#include "main/runner/exercise_run.h"
#include "main/series/series_runner.h"
#include "main/state/messages.h"
#include "main/tools/own_tools.h"

namespace hub {

namespace {

using formats::General;

/// The start picture stays for the first question only.
bool confirmAtStart(Session& session, const std::string& message, const std::string& title = {}) {
    const bool yes = session.desktop.confirm(message, title);
    session.desktop.closeStartPicture();
    return yes;
}

void startSingleExercise(Session& session, int code) {
    session.autoStartMode = true;
    session.desktop.closeStartPicture();
    WritePDat(session.state);
    if (LoadAlternative(session.state, code / 100, code % 100)) {
        StartExercise(session);
    } else {
        showMessage(session.state, "Alternative not found", "Error");
    }
}

/// False when the command line names only the person, or one whose file is damaged.
bool followCommandLine(Session& session, const std::string& commandRest) {
    ProgramState& state = session.state;
    const PersonFile file = readPersonFile(state, state.settings.path(formats::Path::PersonCodes),
                                           commandRest.substr(0, commandRest.find(' ')), PersonFileUse::Choose);
    // The client is there but cannot be told from the file: the program starts as it does without a code, with the
    // person it knows, and nothing is run in the client's name.
    if (file.damaged) return false;
    if (file.person) state.person = *file.person;
    if (!file.person) {
        showMessage(state, "Code not found", productName);
        endSession(session);
    } else if (const size_t option = commandRest.find(" A"); option != std::string::npos) {
        startSingleExercise(session, base::leadingInt(commandRest.substr(option + 2)));
    } else if (!confirmAtStart(session, FormatPersonTitle(state))) {
        endSession(session);
    } else {
        WritePDat(state);
        if (base::contains(commandRest, " PS")) {
            if (!LoadPersonalSeries(session)) endSession(session);
        } else if (const auto series = FindSeriesKey(state, commandRest)) {
            state.command = state.menu.find(ActionCode::StartSeries).value_or(MenuCommand{});
            startSeries(session, *series, SeriesOrigin::Standard);
        } else {
            return false;
        }
    }
    return true;
}

enum class Visitor { Known, New };

Visitor identifyVisitor(Session& session) {
    ProgramState& state = session.state;
    while (true) {
        if (confirmAtStart(session, state.texts[MenuText::hasCodeQuestion])) {
            if (choosePerson(session)) return Visitor::Known;
        } else {
            enterNewPerson(state);
            if (session.desktop.confirm(FormatPersonTitle(state), state.texts[LanguageText::person]))
                return Visitor::New;
        }
    }
}

void startWithoutMenu(Session& session) {
    ProgramState& state = session.state;
    state.personIdentified = false;
    const Visitor visitor = identifyVisitor(session);
    state.personIdentified = true;
    if (state.settings.generalFlags.has(General::Logbook)) {
        ResumeSeries(session);
    } else if (!LoadPersonalSeries(session) && visitor == Visitor::Known) {
        endSession(session);
    }
}

}  // namespace

StartOptions StartOptions::parse(std::string_view commandLine) {
    const std::string capitals = base::upper(commandLine);
    const int option = base::indexOf(capitals, "I=");
    if (option < 0) return {.commandRest = base::trim(capitals)};
    return {.commandRest = base::trim(base::left(capitals, std::max(option - 1, 0))),
            .vvorDirectory = base::withSeparator(base::trim(base::mid(commandLine, option + 2)))};
}

void beginSession(Session& session, const std::string& commandRest) {
    if (!commandRest.empty() && followCommandLine(session, commandRest)) return;
    if (session.state.settings.generalFlags.has(General::StartWithoutMenu)) startWithoutMenu(session);
}

bool choosePerson(Session& session) {
    ProgramState& state = session.state;
    if (!session.desktop.askPersonCode()) return false;
    WritePDat(state);
    if (state.settings.generalFlags.has(General::AskMedication) &&
        session.desktop.confirm(state.texts[MenuText::medicationQuestion] + "\n\n(" + state.person.text + ')', "")) {
        enterMedication(state);
    }
    return true;
}

}  // namespace hub
