#include "main/dialogs/dialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "formats/dbase.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/widgets.h"
#include "main/state/messages.h"
#include "main/windows/screen_layout.h"
#include "platform/help_viewer.h"
#include "platform/qt/fitted_message.h"
#include "platform/qt/letter_keys.h"

namespace hub {

std::string helpFilePath(const ProgramState& state, std::string_view languageCode) {
    return state.settings.file(formats::Path::Programs, "VHELP" + std::string(languageCode) + ".html");
}

void ShowHelp(QWidget* parent, const ProgramState& state, std::optional<int> topic) {
    platform::showHelp(parent, helpFilePath(state, state.settings.helpLanguage), topic ? std::to_string(*topic) : "");
}

Dialog::Dialog(QWidget* parent, ProgramState& state, const std::string& title)
    : QDialog(parent), state_(state), texts_(state.texts), body_(new QVBoxLayout), buttons_(new QHBoxLayout) {
    setWindowTitle(qText(formats::IsBlankText(title) ? productName : base::trim(title)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(body_, 1);
    layout->addSpacing(10);
    layout->addLayout(buttons_);
    buttons_->addStretch();
    // The captions underline a letter, and users of standard dialog boxes expect that letter alone to answer.
    platform::qt::answerLettersAlone(*this);
}

Dialog::Dialog(QWidget* parent, ProgramState& state) : Dialog(parent, state, state.command.itemText()) {}

QPushButton* Dialog::addButton(const std::string& caption, const std::function<void()>& action) {
    return hub::addButton(buttons_, caption, action);
}

QPushButton* Dialog::addOk(const std::function<bool()>& mayClose) {
    QPushButton* button = addButton(texts_[ButtonText::ok], [this, mayClose] {
        if (!mayClose || mayClose()) accept();
    });
    button->setDefault(true);
    return button;
}

QPushButton* Dialog::addCancel() {
    return addButton(texts_[LanguageText::cancel], [this] { reject(); });
}

QPushButton* Dialog::addHelp(std::optional<int> topic) {
    helpTopic_ = topic.value_or(static_cast<int>(state_.command.action));
    return addButton(texts_[MenuText::help], [this] { ShowHelp(this, state_, helpTopic_); });
}

void Dialog::whileBusy(const std::function<void()>& work) {
    QWidget* focus = focusWidget();
    const bool wasCancellable = std::exchange(cancellable_, false);
    setEnabled(false);
    work();
    setEnabled(true);
    cancellable_ = wasCancellable;
    if (focus) focus->setFocus();
}

void Dialog::place() {
    // Where the main window is: a dialog not yet shown is said to be on whichever screen its default place falls on.
    const QScreen& screen = homeScreen();
    const QRect area = screen.availableGeometry();
    // Each text is shown whole, however long a path it names, before the dialog can be answered.
    platform::qt::fitTextsToScreen(*this, screen);
    layout()->activate();
    QSize size = sizeHint().expandedTo(minimumSize());
    if (hasHeightForWidth()) size.setHeight(heightForWidth(size.width()));
    // Placed by the size it is given, which a dialog already shown may take on only later.
    size = size.boundedTo(area.size());
    // The title above the dialog is part of what is centred.
    constexpr int captionAllowance = 40;
    int top = area.top() + std::max(0, (area.height() - size.height() - captionAllowance) / 2);
    if (above_) {
        const int below = above_->mapToGlobal(QPoint(0, above_->height())).y();
        top = std::max(top, std::min(below, area.bottom() - size.height() - captionAllowance));
    }
    resize(size);
    move(area.left() + (area.width() - size.width()) / 2, top);
}

bool Dialog::run() {
    place();
    return exec() == Accepted;
}

void Dialog::reject() {
    if (cancellable_) QDialog::reject();
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && helpTopic_) return ShowHelp(this, state_, helpTopic_);
    QDialog::keyPressEvent(event);
}

}  // namespace hub
