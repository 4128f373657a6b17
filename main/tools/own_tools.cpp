#include "main/tools/own_tools.h"

#include "base/file.h"
#include "base/path.h"
#include "formats/command_line.h"
#include "formats/error_log.h"
#include "main/person/person.h"
#include "main/runner/processes.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/state/settings.h"

namespace hub {

namespace {

Command intakeCommand(const ProgramState& state, const std::string& mode) {
    return suiteCommand(state, toolProgram(state, formats::Tool::Intake, "INTAKE"),
                        {formats::MouseFlagField(state.mousePresent) + state.vvorDirectory + ' ' + mode});
}

Command adminCommand(const ProgramState& state, const std::string& kind) {
    return suiteCommand(state, toolProgram(state, formats::Tool::Admin, "ADMIN"),
                        {formats::MouseFlagField(state.mousePresent) + kind + ' ' + state.vvorDirectory});
}

bool runWithSettings(ProgramState& state, const Command& command) {
    WriteVvor(state);
    return RunProcessAndWait(state, command);
}

bool hasSideResult(ProgramState& state, const std::string& fileName) {
    const bool found = base::fileExists(PersonalFolderPath(state) + fileName);
    if (!found) showMessage(state, state.texts[MenuText::noValues]);
    return found;
}

}  // namespace

std::string toolProgram(const ProgramState& state, formats::Tool tool, const std::string& name) {
    return (state.settings.toolFlags.has(tool) ? "6" : "") + name + ".EXE";
}

void enterNewPerson(ProgramState& state) {
    if (runWithSettings(state, intakeCommand(state, "INTAKE P.DAT"))) ReadPDat(state);
}

void enterMedication(ProgramState& state) {
    // The intake program rewrites the person's file from what it reads of it, so it never gets a damaged one.
    if (readPersonFile(state, state.settings.path(formats::Path::PersonCodes), state.person.code,
                       PersonFileUse::Medication)
            .damaged)
        return;
    // If the program ended without an answer, the one left by another person would be taken.
    const std::string answer = state.settings.exchangeFile(formats::medicationFileName);
    try {
        base::removeFile(answer);
    } catch (const base::Error& error) {
        const std::string path = base::resolvePath(answer);
        return reportError(state, germanOrEnglish(state, "Die Datei\n" + path + "\nließ sich nicht entfernen: ",
                                                  "The file\n" + path + "\ncould not be removed: ") +
                                      formats::fileFailureCause(error, state.settings.languageCode == "D") +
                                      germanOrEnglish(state, "\nDie Medikation kann daher nicht eingetragen werden.",
                                                      "\nThe medication can therefore not be entered."));
    }
    if (!runWithSettings(state, intakeCommand(state, "MED M.DAT " + state.person.code))) return;
    if (base::fileExists(answer) && ReadMDat(state)) WritePDat(state);
}

Command BuildFragCommand(const ProgramState& state) {
    return intakeCommand(state, "FRAG");
}

void StartServiceViewer(ProgramState& state, const std::string& kind) {
    if (hasSideResult(state, kind + ".DAT")) runWithSettings(state, adminCommand(state, kind));
}

void openSideResult(ProgramState& state, const std::string& fileName) {
    if (hasSideResult(state, fileName)) StartProcess(state, editorCommand(state, PersonalFolderPath(state) + fileName));
}

Command olderLegendCommand(const ProgramState& state) {
    return adminCommand(state, "///");
}

void runPathSetup(ProgramState& state) {
    const std::string argument = state.settings.sourceFolder + " L=" + state.settings.languageCode;
    if (runWithSettings(state, suiteCommand(state, "DIRSETUP.EXE", {argument}))) ReadVvor(state);
}

void runPictureViewer(ProgramState& state) {
    if (runWithSettings(state, suiteCommand(state, "6VIEWER.EXE", {state.vvorDirectory}))) ReadVvor(state);
}

}  // namespace hub
