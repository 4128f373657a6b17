#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"

class QWidget;

/// The modal dialogs. Their title and help topic come from the menu item picked last. A function that returns a bool
/// says whether the dialog was left with OK; one that returns an optional gives nothing after Cancel.
namespace hub {

struct ProgramState;

std::string helpFilePath(const ProgramState& state, std::string_view languageCode);
/// Without a topic the manual opens at its beginning.
void ShowHelp(QWidget* parent, const ProgramState& state, std::optional<int> topic = {});

enum class DefaultAnswer { Yes, No };

/// A question that only its two buttons end. It keeps clear of the start picture, when that is given.
bool askYesNo(QWidget* parent, ProgramState& state, const std::string& message, const std::string& title = {},
              DefaultAnswer preset = DefaultAnswer::Yes, const QWidget* startPicture = nullptr);
/// Whether to start an exercise although no person has been chosen.
bool confirmStartWithoutPerson(QWidget* parent, ProgramState& state, const std::string& message,
                               const std::string& title = {});
/// Whether a person who has no series gets the standard one.
bool confirmStandardSeries(QWidget* parent, ProgramState& state, const std::string& message,
                           const std::string& title = {});
/// Another code for an imported person, in capitals.
std::optional<std::string> askForOtherCode(QWidget* parent, ProgramState& state, const std::string& proposal);

/// Makes the toolkit's own dialogs for files and colours speak the language of the settings.
void translateStandardDialogs(const ProgramState& state);
/// The folder's full path, without a closing separator. A name that cannot be there at all is said to be so in the
/// language of the settings, and the chooser stays open.
std::optional<std::string> chooseFolder(QWidget* parent, const ProgramState& state, const std::string& title,
                                        const std::string& start = {});
/// Asks before the file that the suite's spelling of the typed name leads to is replaced, and hands on that file's
/// path. A name with a letter that `page` lacks comes back as it was typed, for the caller to refuse.
std::optional<std::string> chooseFileToSave(QWidget* parent, const std::string& proposal, base::CodePage page,
                                            const std::string& filter = "Text (*.txt *.TXT)");

enum class HelpButton { Shown, Hidden };

/// One of the names.
std::optional<std::string> chooseFromList(QWidget* parent, ProgramState& state, const std::vector<std::string>& names,
                                          HelpButton help = HelpButton::Shown);
/// The path of one of the folder's files.
std::optional<std::string> chooseFile(QWidget* parent, ProgramState& state, const std::string& folder,
                                      const std::string& pattern = "*");
/// The path of one of the language's text files.
std::optional<std::string> chooseTextFile(QWidget* parent, ProgramState& state);

/// The caller repaints the main window.
bool runColoursDialog(QWidget* parent, ProgramState& state);
bool runFeedbackDialog(QWidget* parent, ProgramState& state);
/// True when the language or the help language of the settings has changed; the caller reloads the texts.
bool runLanguageDialog(QWidget* parent, ProgramState& state);
bool runPathsDialog(QWidget* parent, ProgramState& state);
bool runRunModesDialog(QWidget* parent, ProgramState& state);
bool runOutputOptionsDialog(QWidget* parent, ProgramState& state);
/// Asks for the password first. The caller applies the menu locks.
bool runOptionsDialog(QWidget* parent, ProgramState& state);

/// True when the person has been replaced by the one whose code was typed; the caller writes "P.DAT".
bool runPersonCodeDialog(QWidget* parent, ProgramState& state);
void runDeletePersonDialog(QWidget* parent, ProgramState& state);

/// The path of the standard series to start.
std::optional<std::string> chooseStandardSeries(QWidget* parent, ProgramState& state);
bool confirmPersonalSeries(QWidget* parent, ProgramState& state, const std::string& path);
void runSeriesListDialog(QWidget* parent, ProgramState& state);

/// Asks whether to restore or to save, and in which folder, then runs the backup script.
void runBackupDialog(QWidget* parent, ProgramState& state);
/// The path of the list that was saved.
std::optional<std::string> runPictureListDialog(QWidget* parent, ProgramState& state);
/// Asks for a file and writes the legend; the path of the file.
std::optional<std::string> WriteExerciseLegend(QWidget* parent, ProgramState& state);
void showSystemInformation(QWidget* parent, ProgramState& state);

}  // namespace hub
