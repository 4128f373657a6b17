#pragma once

#include <string>

#include "main/state/program_state.h"

/// The tools that take their argument as one text, with the folder of the settings in it.
namespace hub {

/// "6" + `name` + ".EXE" while the settings choose the tool's current version, else `name` + ".EXE".
std::string toolProgram(const ProgramState& state, formats::Tool tool, const std::string& name);

/// Lets the intake program take a new person's data, and takes that person over.
void enterNewPerson(ProgramState& state);
/// Lets the intake program ask for the current person's medication, and takes the answer over.
void enterMedication(ProgramState& state);
platform::Command BuildFragCommand(const ProgramState& state);

/// Shows the current person's side results of a kind: "LAB", "UFO" or "ROU".
void StartServiceViewer(ProgramState& state, const std::string& kind);
/// Opens a side-result file of the current person in the editor.
void openSideResult(ProgramState& state, const std::string& fileName);
/// The older service program writes the exercise legend itself.
platform::Command olderLegendCommand(const ProgramState& state);

/// These two may change the settings, which are read again afterwards.
void runPathSetup(ProgramState& state);
void runPictureViewer(ProgramState& state);

}  // namespace hub
