#include <QScreen>
#include <QSysInfo>

#include "main/dialogs/dialog.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/widgets.h"
#include "main/state/messages.h"
#include "main/windows/screen_layout.h"

namespace hub {

namespace {

void addMessage(Dialog& dialog, const std::string& message) {
    addText(dialog.body(), message)->setMinimumWidth(28 * dialog.fontMetrics().height());
}

bool confirm(QWidget* parent, ProgramState& state, const std::string& message, const std::string& title,
             LanguageText goOn) {
    Dialog dialog(parent, state, title);
    addMessage(dialog, message);
    dialog.addOk()->setText(qText('&' + state.texts[goOn]));
    dialog.addCancel()->setText(qText('&' + state.texts[LanguageText::cancel]));
    return dialog.run();
}

}  // namespace

bool askYesNo(QWidget* parent, ProgramState& state, const std::string& message, const std::string& title,
              DefaultAnswer preset, const QWidget* startPicture) {
    Dialog dialog(parent, state, title);
    dialog.setCancellable(false);
    dialog.keepBelow(startPicture);
    addMessage(dialog, message);
    QPushButton* yes = dialog.addButton('&' + state.texts.yesWord, [&] { dialog.done(QDialog::Accepted); });
    QPushButton* no = dialog.addButton('&' + state.texts.noWord, [&] { dialog.done(QDialog::Rejected); });
    QPushButton* proposed = preset == DefaultAnswer::Yes ? yes : no;
    proposed->setDefault(true);
    proposed->setFocus();
    return dialog.run();
}

bool confirmStartWithoutPerson(QWidget* parent, ProgramState& state, const std::string& message,
                               const std::string& title) {
    return confirm(parent, state, message, title, LanguageText::startAnyway);
}

bool confirmStandardSeries(QWidget* parent, ProgramState& state, const std::string& message, const std::string& title) {
    return confirm(parent, state, message, title, LanguageText::useStandardSeries);
}

std::optional<std::string> askForOtherCode(QWidget* parent, ProgramState& state, const std::string& proposal) {
    Dialog dialog(parent, state);
    addMessage(dialog, state.texts[LanguageText::codeInUse]);
    QLineEdit* code = addEdit(addLayout<QFormLayout>(dialog.body()), state.texts[MenuText::personCodeTitle], proposal);
    acceptCodeOnly(code, state.codePage());
    code->selectAll();
    dialog.addOk();
    dialog.addCancel();
    return dialog.run() ? std::optional(textOf(code)) : std::nullopt;
}

void showSystemInformation(QWidget* parent, ProgramState& state) {
    const Texts& texts = state.texts;
    Dialog dialog(parent, state, texts[LanguageText::systemInformation]);
    const QScreen* screen = &homeScreen();
    const QString system =
        QSysInfo::prettyProductName() + ", " + QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion();
    addMessage(dialog,
               productName + ' ' + texts[MenuText::version] + ' ' + texts[MenuText::programVersion] + "\n\n" +
                   system.toStdString() +
                   base::format("\n%d x %d x %d", screen->size().width(), screen->size().height(), screen->depth()));
    dialog.addOk();
    dialog.run();
}

}  // namespace hub
