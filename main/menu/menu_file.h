#pragma once

#include <string>
#include <string_view>

#include "main/state/program_state.h"

namespace hub {

std::string menuFilePath(const ProgramState& state, std::string_view languageCode);

/// Reads the menus, add-ons, texts and the default person of the current language, or ends the program.
void LoadMenuFile(ProgramState& state);
/// Needs the menu file and the language texts.
void AppendHelpMenu(ProgramState& state);

/// Whether the lock set in force greys item `item` of menu `menu`, both counted from 0.
bool isMenuItemLocked(const formats::VvorSettings& settings, int menu, int item);

}  // namespace hub
