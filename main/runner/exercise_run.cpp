#include "main/runner/exercise_run.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/command_line.h"
#include "formats/instruction_file.h"
#include "formats/result_file.h"
#include "main/person/person.h"
#include "main/results/evaluation.h"
#include "main/results/feedback.h"
#include "main/results/kept_results.h"
#include "main/runner/processes.h"
#include "main/series/series_runner.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/state/settings.h"
#include "platform/clock.h"
#include "platform/task_keys.h"

namespace hub {

namespace {

bool personAccepted(Session& session) {
    const ProgramState& state = session.state;
    if (!state.settings.feedbackFlags.has(formats::Feedback::WarnOfDefaultPerson)) return true;
    if (state.person.name != state.menu.menuFilePersonName) return true;
    return session.desktop.confirmWithoutPerson(
        FormatPersonTitle(state) + "\n\n" + state.texts[LanguageText::noPersonNotice],
        ' ' + state.texts[LanguageText::person]);
}

Command exerciseCommand(const ProgramState& state) {
    const Alternative& alternative = state.alternative;
    const formats::ExerciseCommandLine line{.exerciseFile = alternative.exerciseFile,
                                            .exerciseNumber = alternative.exercise(),
                                            .alternativeNumber = alternative.alternativeNumber,
                                            .mousePresent = state.mousePresent,
                                            .taskCount = alternative.taskCount,
                                            .alternativeOption = alternative.option,
                                            .vvorDirectory = state.vvorDirectory};
    return suiteCommand(state, alternative.programName + ".EXE", {line.text()});
}

double seedOfRun(const formats::VvorSettings& settings) {
    if (!settings.runModeFlags.has(formats::RunMode::SeedFromClock)) return settings.storedSeed;
    return std::fmod(std::floor(platform::now() * 1000), 0x1p32);
}

/// The host's full path: the settings may name a folder relative to the installation, which would tell the user little.
std::string fullPath(const std::string& path) {
    const std::string given = base::resolvePath(path);
    std::error_code failed;
    const std::filesystem::path full = std::filesystem::absolute(given, failed);
    return failed ? given : full.string();
}

/// The lines above name the file and the system's cause; the user also learns, in words, what it means for the run.
void tellCannotStart(ProgramState& state, const base::Error& error) {
    if (error.systemError() == EISDIR) {
        // The folder takes files: only a folder of the file's name is in the way, which the user can move.
        const std::string cause = formats::fileFailureCause(error, state.settings.languageCode == "D");
        showMessage(state,
                    germanOrEnglish(state,
                                    "Die Übung kann nicht beginnen: trainhub kann die Datei\n" +
                                        fullPath(error.detail()) + "\nnicht verwenden. " + cause +
                                        "\nÜber diese Datei gibt trainhub der Übung ihre Anleitung oder nimmt ihr "
                                        "Ergebnis entgegen. Bitte verschieben Sie den Ordner oder benennen Sie ihn um, "
                                        "und starten Sie die Übung dann noch einmal.",
                                    "The exercise cannot start: trainhub cannot use the file\n" +
                                        fullPath(error.detail()) + "\n" + cause +
                                        " trainhub uses this file to hand the exercise its instruction or to take back "
                                        "its result. Please move or rename that folder, then start the exercise "
                                        "again."));
        return;
    }
    const std::string folder = fullPath(state.settings.path(formats::Path::Exchange));
    const bool forbidden = error.code() == base::ErrorCode::PermissionDenied;
    showMessage(state,
                germanOrEnglish(state,
                                "Die Übung kann nicht beginnen: trainhub " + std::string(forbidden ? "darf" : "kann") +
                                    " die Dateien im Austauschordner\n" + folder +
                                    "\nnicht ändern. Über diesen Ordner gibt trainhub jeder Übung ihre Anleitung und "
                                    "nimmt ihr Ergebnis entgegen. Bitte sorgen Sie dafür, dass der Ordner beschrieben "
                                    "werden kann, und starten Sie die Übung dann noch einmal.",
                                "The exercise cannot start: trainhub " + std::string(forbidden ? "may not" : "cannot") +
                                    " change the files in the exchange folder\n" + folder +
                                    "\ntrainhub uses it to hand each exercise its instruction and to take back its "
                                    "result. Please make sure that the folder can be written, then start the exercise "
                                    "again."));
}

bool writeInstruction(ProgramState& state) {
    const Alternative& alternative = state.alternative;
    const formats::InstructionRequest request{
        .exerciseFilePath = state.settings.textDir() + alternative.exerciseFile,
        .section = alternative.instructionSection,
        .kind = alternative.programIsWindows ? formats::ProgramKind::Current : formats::ProgramKind::Older,
        .heading = state.texts[MenuText::instruction],
        .exerciseName = state.exerciseName(alternative.exerciseNumber),
        .alternativeName = alternative.name};
    try {
        if (formats::WriteExinfo(request, state.settings.path(formats::Path::Exchange), state.codePage())) return true;
    } catch (const base::Error& error) {
        if (error.detail() == request.exerciseFilePath) fatalError(state, couldNotOpen(error));
        // The exchange folder refuses the instruction as it refuses the result file: the exercise cannot start, and
        // the therapist's work goes on from the menu.
        reportError(state, formats::couldNotCreateMessage(error));
        tellCannotStart(state, error);
        return false;
    }
    reportError(state, "MAIN:input past end: " + request.exerciseFilePath);
    return false;
}

/// The old result goes, or it would be stored a second time if the coming run left none; but not while it holds the
/// only copy of a result that is not stored yet. The note of the run follows the removal, so that it never stands
/// beside an older result; a run that cannot be noted does not begin, for a sudden end would lose its result.
bool beginRun(ProgramState& state) {
    if (!storeUnstoredRun(state)) return false;
    state.run = {.startedAt = currentTime()};
    WriteVvor(state);
    try {
        base::removeFile(state.settings.exchangeFile(formats::resultFileName));
    } catch (const base::Error& error) {
        reportError(state, fileOpenError(error));
        tellCannotStart(state, error);
        return false;
    }
    const std::vector<base::Error> unnoted = noteRunBegun(state);
    if (unnoted.empty()) return true;
    // A folder that takes no new note takes no instruction or result either; otherwise only the notes refuse, or what
    // stands in their place, such as a folder of their name, whose cause then names it.
    const auto refusesNewFiles = [](const base::Error& error) {
        return !base::fileExists(error.detail()) && !base::folderExists(error.detail());
    };
    if (const auto refusing = std::ranges::find_if(unnoted, refusesNewFiles); refusing != unnoted.end()) {
        reportError(state, notNotedText(unnoted));
        tellCannotStart(state, *refusing);
    } else {
        LogError(state, notNotedText(unnoted));
        tellNotNoted(state, unnoted);
    }
    return false;
}

void runExercise(Session& session) {
    platform::DisableTaskKeys(true);
    const bool ran = RunProcessAndWait(session.state, session.exerciseCommand);
    platform::DisableTaskKeys(false);
    ran ? AfterExercise(session) : abandonSeries(session);
}

void scheduleExercise(Session& session) {
    session.desktop.schedule(session.state.series.active ? 1 : startDelayMs, [&session] { runExercise(session); });
}

void backToMenu(Session& session) {
    session.desktop.showMenu();
    const ActionCode action = session.state.command.action;
    if (action != ActionCode::PersonalSeries && action != ActionCode::ResumeSeries) {
        session.desktop.repeatLastCommand();
    }
}

void afterRunWithoutFeedback(Session& session, RunOutcome outcome) {
    ProgramState& state = session.state;
    const bool seriesCancelled = state.series.active && outcome == RunOutcome::Cancelled;
    if (seriesCancelled) interruptSeries(session);
    if (state.settings.generalFlags.has(formats::General::QuitAfterRun) || session.autoStartMode) {
        endSession(session);
    } else if (state.series.active) {
        RunNextSeriesStep(session);
    } else if (!seriesCancelled || !followEndCode(session)) {
        backToMenu(session);
    }
}

}  // namespace

bool StartExercise(Session& session) {
    ProgramState& state = session.state;
    if (state.alternative.optionBits.has(formats::AlternativeBit::NeedsMouse) && !state.mousePresent) {
        showMessage(state, state.texts[MenuText::mouseNeeded]);
        return false;
    }
    session.desktop.closeLists();
    if (!personAccepted(session)) return false;
    session.exerciseCommand = exerciseCommand(state);
    state.settings.runSeed = seedOfRun(state.settings);
    if (!beginRun(state) || !writeInstruction(state)) return false;
    scheduleExercise(session);
    return true;
}

bool repeatExercise(Session& session) {
    if (!beginRun(session.state)) return false;
    scheduleExercise(session);
    return true;
}

void AfterExercise(Session& session) {
    const RunOutcome outcome = EvaluateResults(session.state);
    if (outcome == RunOutcome::Unreadable) {
        abandonSeries(session);
    } else if (outcome == RunOutcome::Stored) {
        // A result that asks for no line of feedback must not leave the client before an empty window.
        const FeedbackPage page = buildFeedback(session.state);
        page.empty() ? continueAfterResults(session) : session.desktop.showFeedback(page);
    } else {
        afterRunWithoutFeedback(session, outcome);
    }
}

void continueAfterResults(Session& session) {
    if (session.autoStartMode) {
        endSession(session);
    } else if (session.state.series.active) {
        RunNextSeriesStep(session);
    } else {
        backToMenu(session);
    }
}

void scheduleTool(Session& session, const Command& command) {
    WriteVvor(session.state);
    session.desktop.schedule(startDelayMs, [&session, command] { RunProcessAndWait(session.state, command); });
}

}  // namespace hub
