#pragma once

#include <string>
#include <string_view>

namespace hub {

struct ProgramState;

/// Counted from 1; 0 for an unknown code.
int languageIndex(std::string_view code);
/// For the few texts that no language file holds.
std::string germanOrEnglish(const ProgramState& state, std::string_view german, std::string_view english);

/// Reads all that depends on the language: menus, texts and exercise names. A missing file ends the program.
void loadLanguage(ProgramState& state);
/// The medication lists of the person entry are named by language code. After a change of language, the list in that
/// language comes first, as if it had been chosen last; a list that is not there, or a code list that cannot be read,
/// is left as it is.
void followLanguageInMedicationLists(const ProgramState& state);

/// Switches the help line off, with a message, when its table is missing.
void CheckMenuHelpTable(ProgramState& state);
/// The help line of an action code, or of menu n with the record 101 + n. Empty without the table.
std::string menuHelpLine(const ProgramState& state, int record);

std::string BuildMainTitle(const ProgramState& state);

}  // namespace hub
