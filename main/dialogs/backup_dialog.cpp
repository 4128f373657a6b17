#include <QPlainTextEdit>
#include <QTimer>

#include "base/path.h"
#include "main/dialogs/dialog.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/widgets.h"
#include "main/results/backup.h"
#include "main/state/messages.h"

namespace hub {

namespace {

std::optional<BackupScript> askForScript(QWidget* parent, ProgramState& state) {
    const std::string path = backupScriptPath(state);
    if (!base::fileExists(path)) {
        reportError(state, "MAIN:Results-Backup File not found/access denied\r\n" + path, productName);
        return std::nullopt;
    }
    const bool restore = askYesNo(parent, state, state.texts[MenuText::restoreQuestion], {}, DefaultAnswer::No);
    try {
        return readBackupScript(state, restore ? BackupDirection::Restore : BackupDirection::Save);
    } catch (const base::Error& error) {
        reportError(state, couldNotOpen(error));
        return std::nullopt;
    }
}

}  // namespace

void runBackupDialog(QWidget* parent, ProgramState& state) {
    const auto script = askForScript(parent, state);
    if (!script) return;
    state.settings.backupTarget = script->proposedFolder;
    const auto folder = chooseFolder(parent, state.command.itemText(), script->proposedFolder);
    if (!folder) return;
    state.settings.backupTarget = *folder;

    Dialog dialog(parent, state);
    auto* log = new QPlainTextEdit;
    log->setReadOnly(true);
    log->setMinimumSize(720, 300);
    dialog.body()->addWidget(log);
    QLabel* outcome = addText(dialog.body(), " ");
    outcome->setStyleSheet("font-weight: bold");
    QPushButton* ok = dialog.addOk();
    ok->setEnabled(false);
    dialog.setCancellable(false);

    const BackupListener listener{.log = [log](const std::string& line) { log->appendPlainText(qText(line)); },
                                  .mayOverwrite =
                                      [&](const std::string& path) {
                                          const std::string question =
                                              path + "\n\n" + state.texts[LanguageText::overwriteQuestion];
                                          return askYesNo(&dialog, state, question, {}, DefaultAnswer::No);
                                      }};
    QTimer::singleShot(0, &dialog, [&] {
        const bool succeeded = runBackupSteps(state, script->steps, *folder, listener);
        outcome->setText(qText(succeeded ? state.texts[MenuText::finished] : state.texts[LanguageText::backupFailed]));
        if (!succeeded) outcome->setStyleSheet("font-weight: bold; color: #b00020");
        dialog.setCancellable(true);
        ok->setEnabled(true);
        ok->setFocus();
    });
    dialog.run();
}

}  // namespace hub
