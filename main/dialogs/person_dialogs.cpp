#include <ranges>

#include "base/path.h"
#include "main/dialogs/dialog.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/widgets.h"
#include "main/person/person.h"
#include "main/results/person_deletion.h"
#include "main/state/languages.h"
#include "main/state/messages.h"

namespace hub {

namespace {

/// True when nothing of the person is left.
bool deleteAfterQuestion(QWidget* parent, ProgramState& state, std::string code) {
    if (code.ends_with('.')) code.pop_back();
    // The installation and the data folder in use are cleared; where other data folders are, none of them knows.
    std::string question =
        code + ' ' + state.texts[LanguageText::deletePersonQuestion] + "\n\n" +
        germanOrEnglish(state, "Dateien dieser Person in anderen Datenordnern werden nicht gelöscht.",
                        "Files of this person in other data folders are not deleted.");
    // The user may think of the installation as another data folder.
    if (deletesInTheInstallationToo(state)) {
        question += "\n" + germanOrEnglish(state,
                                           "Dieser Datenordner verwendet die Personencodes der Installation: Die "
                                           "Dateien dieser Person in der Installation werden ebenfalls gelöscht.",
                                           "This data folder uses the installation's person codes: the files of this "
                                           "person in the installation are deleted too.");
    }
    // Told before the answer, since the user may have thought them this person's alone.
    if (const SharedPersonFiles shared = sharedPersonFiles(state, code); !shared.files.empty()) {
        question += "\n\n" +
                    germanOrEnglish(state,
                                    "Diese Dateien bleiben erhalten, denn sie gehören auch der Person mit diesem Code "
                                    "in der Installation (" +
                                        shared.otherCodeFile + "):",
                                    "These files stay, since they are also those of the person with this code in the "
                                    "installation (" +
                                        shared.otherCodeFile + "):") +
                    "\n" + base::join(shared.files, "\n");
    }
    if (!askYesNo(parent, state, question)) return false;
    const std::vector<std::string> remaining = DeletePersonData(state, code);
    // Nobody may go on storing results under a person who is gone.
    if (base::equalsIgnoringCase(code, state.person.code)) {
        state.person = state.menu.guest;
        WritePDat(state);
    }
    if (!remaining.empty()) {
        // As the host names them, as every other message does: the suite's own spelling mixes the separators.
        std::vector<std::string> shown = remaining;
        if (formats::isSafePersonCode(code)) {
            for (std::string& path : shown) path = base::withoutSeparator(base::resolvePath(path));
        }
        std::string message = state.texts[LanguageText::notDeleted] + '\n' + base::join(shown, "\n");
        // The list is all that reaches what is left.
        if (formats::isSafePersonCode(code) && base::fileExists(PersonFiles::of(state.settings, code).codeFile)) {
            message += "\n\n" + germanOrEnglish(state,
                                                "Der Code " + code +
                                                    " bleibt daher in der Liste: Löschen Sie ihn noch einmal, wenn "
                                                    "nichts mehr im Weg ist, dann geht auch der Rest.",
                                                "The code " + code +
                                                    " therefore stays in the list: delete it again once nothing is in "
                                                    "the way, and the rest goes too.");
        }
        reportError(state, message);
    }
    return remaining.empty();
}

}  // namespace

bool runPersonCodeDialog(QWidget* parent, ProgramState& state) {
    const std::string& label = state.texts[MenuText::personCodeTitle];
    Dialog dialog(parent, state, state.command.action == ActionCode::None ? label : state.command.itemText());
    QLineEdit* edit = addEdit(addLayout<QFormLayout>(dialog.body()), label);
    acceptCodeOnly(edit, state.codePage());
    if (state.settings.generalFlags.has(formats::General::MaskPersonCode)) edit->setEchoMode(QLineEdit::Password);
    QLabel* answer = addText(dialog.body(), "");
    answer->setMinimumSize(400, 60);
    answer->setStyleSheet("font-weight: bold");

    std::optional<formats::PersonData> found;
    QObject::connect(edit, &QLineEdit::textChanged, answer, [&] {
        found.reset();
        answer->clear();
    });
    // The first OK shows whose code it is, the second accepts that person.
    dialog.addOk([&] {
        if (found) return true;
        edit->setFocus();
        const std::string code = base::trim(textOf(edit));
        if (code.empty()) return false;
        const PersonFile file =
            readPersonFile(state, state.settings.path(formats::Path::PersonCodes), code, PersonFileUse::Choose);
        found = file.person;
        if (!found) edit->selectAll();
        // A damaged file has been named in its own message; it is no unknown code.
        answer->setText(qText(found          ? FormatPersonTitle(state.texts, *found)
                              : file.damaged ? std::string()
                                             : state.texts[LanguageText::codeUnknown]));
        return false;
    });
    dialog.addCancel();
    if (state.personIdentified) dialog.addHelp();
    if (!dialog.run()) return false;
    state.person = *found;
    return true;
}

void runDeletePersonDialog(QWidget* parent, ProgramState& state) {
    Dialog dialog(parent, state);
    QListWidget* list = addList(dialog.body(), base::listFiles(state.settings.path(formats::Path::PersonCodes)));
    list->setMinimumSize(360, 340);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPushButton* ok = dialog.addOk([&] {
        const std::vector<int> rows = selectedRows(list);
        for (const int row : std::views::reverse(rows)) {
            if (deleteAfterQuestion(&dialog, state, list->item(row)->text().toStdString())) delete list->item(row);
        }
        return false;
    });
    // Queued, because the list is still using the clicked row while it announces the click.
    QObject::connect(
        list, &QListWidget::doubleClicked, ok, [ok] { ok->click(); }, Qt::QueuedConnection);
    onDeleteKey(list, [ok] { ok->click(); });
    dialog.addCancel();
    dialog.addHelp();
    dialog.run();
}

}  // namespace hub
