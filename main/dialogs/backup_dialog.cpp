#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "base/path.h"
#include "main/dialogs/dialog.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/widgets.h"
#include "main/results/backup.h"
#include "main/state/messages.h"
#include "main/windows/screen_layout.h"

namespace hub {

namespace {

struct ChosenScript {
    BackupScript script;
    BackupDirection direction;
};

std::optional<ChosenScript> askForScript(QWidget* parent, ProgramState& state) {
    const std::string path = backupScriptPath(state);
    if (!base::fileExists(path)) {
        reportError(state, "MAIN:Results-Backup File not found/access denied\r\n" + path, productName);
        return std::nullopt;
    }
    const bool restore = askYesNo(parent, state, state.texts[MenuText::restoreQuestion], {}, DefaultAnswer::No);
    try {
        const BackupDirection direction = restore ? BackupDirection::Restore : BackupDirection::Save;
        return ChosenScript{readBackupScript(state, direction), direction};
    } catch (const base::Error& error) {
        reportError(state, couldNotOpen(error));
        return std::nullopt;
    }
}

}  // namespace

void runBackupDialog(QWidget* parent, ProgramState& state) {
    const auto chosen = askForScript(parent, state);
    if (!chosen) return;
    const BackupScript* script = &chosen->script;
    const bool restore = chosen->direction == BackupDirection::Restore;
    state.settings.backupTarget = script->proposedFolder;
    const auto folder = chooseFolder(parent, state, state.command.itemText(), script->proposedFolder);
    // The folder is kept in the settings, in their code page, as the one to propose next time.
    if (!folder || !isStorablePath(state, *folder, state.codePage(), formats::PathSpelling::Host)) return;
    if (const std::string refusal = refusedBackupFolder(state, *folder, chosen->direction); !refusal.empty()) {
        showMessage(state, refusal);
        return;
    }
    state.settings.backupTarget = *folder;
    // What the steps take or replace, as far as their words tell. Only the suite's own restore reads the record of
    // its backup, and refuses a folder without one; steps of the user's own restore from whatever they know.
    const BackupPlan plan = planBackup(state, script->steps, *folder, chosen->direction);
    const BackupRecord record = !restore || plan.suiteRestore ? readBackupRecord(*folder) : BackupRecord{};
    // A restore replaces all the results, so the user sees what with, and where the present ones go, before it runs;
    // where there is nothing to restore, nothing is asked.
    if (const std::string nothing = restore ? unrestorableBackup(state, *folder, record, plan) : ""; !nothing.empty()) {
        showMessage(state, nothing);
        return;
    }
    // A person whom the restore brings back would take the files that no person has now but that are still there.
    if (const std::string left = restore ? restoredPersonsRefusal(state, *folder, plan) : ""; !left.empty()) {
        showMessage(state, left);
        return;
    }
    // Before either, the user sees which folders it takes, and which the script's steps leave out.
    const bool asked =
        restore ? askYesNo(parent, state, restoreQuestion(state, *folder, record, plan), {}, DefaultAnswer::No)
                : askYesNo(parent, state, saveQuestion(state, *folder, plan), {}, DefaultAnswer::Yes);
    if (!asked) return;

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
        const bool hadCodeFile = chosenPersonHasCodeFile(state);
        const KeptCopies kept(plan);
        const std::optional<PersonsBefore> persons =
            restore ? std::optional<PersonsBefore>(std::in_place, state, plan) : std::nullopt;
        const BackupResult result = runBackupSteps(state, script->steps, *folder, listener);
        std::string text = restore ? restoreOutcomeText(state, result, record, plan, kept.written())
                                   : saveOutcomeText(state, result, *folder, record, plan);
        if (restore) {
            // Steps of the user's own may bring back persons that could not be known before they ran.
            for (const std::string& said : {restoredLeftFilesText(state, persons->leftToRestored()),
                                            followRestoredPerson(state, result, plan, hadCodeFile)})
                if (!said.empty()) text += "\n\n" + said;
        }
        outcome->setText(qText(text));
        if (!result.succeeded()) outcome->setStyleSheet("font-weight: bold; color: #b00020");
        // What a restore did takes several lines, and where they are too many for the screen, the log, which
        // scrolls as well, gives them room before they scroll.
        dialog.place();
        if (outcome->parentWidget() != &dialog) {
            log->setMinimumHeight(6 * log->fontMetrics().height());
            dialog.place();
        }
        dialog.setCancellable(true);
        ok->setEnabled(true);
        ok->setFocus();
    });
    dialog.run();
}

}  // namespace hub
