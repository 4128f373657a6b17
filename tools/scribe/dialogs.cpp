#include "tools/scribe/dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTextBlock>
#include <QVBoxLayout>

#include "platform/qt/fitted_message.h"
#include "platform/qt/letter_keys.h"

namespace scribe {
namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

QDialogButtonBox* okCancel(QDialog& dialog, const Texts& texts) {
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(q(texts.ok), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(q(texts.cancel), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

QLineEdit* digitsEdit(const QString& value) {
    auto* edit = new QLineEdit(value);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

/// The program icon at twice its size in a black frame, with a four-pixel shadow at the right and bottom.
class IconButton : public QWidget {
public:
    explicit IconButton(const QIcon& icon) : icon_(icon) {
        setFixedSize(2 * 32 + 8, 2 * 32 + 8);
        setObjectName("programIcon");
    }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int w = width(), h = height();
        p.drawPixmap(QRect(2, 2, w - 8, h - 8), icon_.pixmap(32, 32));
        p.setPen(Qt::black);
        p.drawRect(0, 0, w - 5, h - 5);
        p.fillRect(w - 4, 4, 4, h - 4, Qt::darkGray);
        p.fillRect(4, h - 4, w - 4, 4, Qt::darkGray);
    }
    QIcon icon_;
};

}  // namespace

std::optional<int> checkedInteger(QWidget* parent, QLineEdit& edit, int lowest, int highest, const Texts& texts,
                                  bool positive) {
    bool ok = false;
    const int value = edit.text().trimmed().toInt(&ok);
    if (ok && value >= lowest && value <= highest) return value;
    QString message = ok || !positive ? q(texts.integerBetween).arg(lowest).arg(highest) : q(texts.positiveInteger);
    if (!ok && !positive && edit.text().trimmed().isEmpty()) message = q(texts.integer);
    platform::qt::showFitted(parent, QMessageBox::Warning, QStringLiteral("scribe"), message);
    edit.setFocus();
    edit.selectAll();
    return std::nullopt;
}

std::optional<int> askTabStops(QWidget* parent, const Texts& texts, int characters) {
    QDialog dialog(parent);
    platform::qt::answerLettersAlone(dialog);
    dialog.setWindowTitle(q(texts.tabStopsTitle));
    auto* edit = digitsEdit(QString::number(characters));
    auto* label = new QLabel(q(texts.tabStopsLabel));
    label->setBuddy(edit);
    auto* layout = new QVBoxLayout(&dialog);
    auto* row = new QHBoxLayout;
    row->addWidget(label), row->addWidget(edit);
    layout->addLayout(row);
    auto* buttons = okCancel(dialog, texts);
    layout->addWidget(buttons);
    std::optional<int> result;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if ((result = checkedInteger(&dialog, *edit, 1, 16, texts, true))) dialog.accept();
    });
    edit->selectAll();
    return dialog.exec() == QDialog::Accepted ? result : std::nullopt;
}

std::optional<PageSetup> askPageSetup(QWidget* parent, const Texts& texts, const PageSetup& setup) {
    QDialog dialog(parent);
    platform::qt::answerLettersAlone(dialog);
    dialog.setWindowTitle(q(texts.pageSetupTitle));
    auto* layout = new QVBoxLayout(&dialog);
    auto* explanation = new platform::qt::WrappingLabel;
    explanation->setWholeText(q(texts.pageSetupText));
    layout->addWidget(explanation);
    auto* form = new QFormLayout;
    auto* header = new QLineEdit(q(setup.header));
    auto* footer = new QLineEdit(q(setup.footer));
    header->setMinimumWidth(320);
    form->addRow(q(texts.header), header);
    form->addRow(q(texts.footer), footer);
    layout->addLayout(form);
    auto* margins = new QGroupBox(q(texts.margins));
    auto* grid = new QGridLayout(margins);
    auto* top = digitsEdit(QString::number(setup.marginTop));
    auto* left = digitsEdit(QString::number(setup.marginLeft));
    auto* right = digitsEdit(QString::number(setup.marginRight));
    auto* bottom = digitsEdit(QString::number(setup.marginBottom));
    const auto place = [&](QLineEdit* edit, const std::string& caption, int row, int column) {
        auto* label = new QLabel(q(caption));
        label->setBuddy(edit);
        edit->setObjectName(q(caption));
        edit->setMaximumWidth(70);
        grid->addWidget(label, row, column, Qt::AlignRight);
        grid->addWidget(edit, row, column + 1);
    };
    place(top, texts.top, 0, 2);
    place(left, texts.left, 1, 0);
    place(right, texts.right, 1, 4);
    place(bottom, texts.bottom, 2, 2);
    layout->addWidget(margins);
    auto* buttons = okCancel(dialog, texts);
    layout->addWidget(buttons);
    PageSetup result = setup;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const auto t = checkedInteger(&dialog, *top, 0, 300, texts);
        if (!t) return;
        const auto l = checkedInteger(&dialog, *left, 0, 210, texts);
        if (!l) return;
        const auto r = checkedInteger(&dialog, *right, 0, 210, texts);
        if (!r) return;
        const auto b = checkedInteger(&dialog, *bottom, 0, 300, texts);
        if (!b) return;
        result = {header->text().toStdString(), footer->text().toStdString(), *t, *l, *b, *r};
        dialog.accept();
    });
    return dialog.exec() == QDialog::Accepted ? std::optional(result) : std::nullopt;
}

std::optional<VecScaling> askScaling(QWidget* parent, const Texts& texts) {
    QDialog dialog(parent);
    platform::qt::answerLettersAlone(dialog);
    dialog.setWindowTitle(q(texts.scaleTitle));
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new QGridLayout;
    auto* factor = digitsEdit("100");
    auto* digits = digitsEdit("4");
    factor->setObjectName("factor"), digits->setObjectName("digits");
    grid->addWidget(new QLabel(q(texts.scaleFactor)), 0, 0);
    grid->addWidget(factor, 0, 1);
    grid->addWidget(new QLabel(q(texts.percent)), 0, 2);
    grid->addWidget(new QLabel(q(texts.significant)), 1, 0);
    grid->addWidget(digits, 1, 1);
    layout->addLayout(grid);
    auto* buttons = okCancel(dialog, texts);
    layout->addWidget(buttons);
    VecScaling result;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const auto f = checkedInteger(&dialog, *factor, 0, 1000, texts);
        if (!f) return;
        const auto d = checkedInteger(&dialog, *digits, 3, 9, texts);
        if (!d) return;
        result = {*f, *d};
        dialog.accept();
    });
    factor->setFocus();
    factor->selectAll();
    return dialog.exec() == QDialog::Accepted ? std::optional(result) : std::nullopt;
}

std::optional<bool> askDocumentKind(QWidget* parent, const Texts& texts) {
    QDialog dialog(parent);
    platform::qt::answerLettersAlone(dialog);
    dialog.setWindowTitle(q(texts.newTitle));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(q(texts.newLabel));
    auto* list = new QListWidget;
    label->setBuddy(list);
    list->addItems({q(texts.textDocument), q(texts.vectorDocument)});
    list->setCurrentRow(0);
    layout->addWidget(label), layout->addWidget(list);
    auto* buttons = okCancel(dialog, texts);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return list->currentRow() == 1;
}

void showAbout(QWidget* parent, const Texts& texts, const QIcon& icon, const std::string& folder) {
    QDialog dialog(parent);
    platform::qt::answerLettersAlone(dialog);
    dialog.setWindowTitle(q(texts.aboutTitle));
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(new IconButton(icon), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    for (const std::string* line : {&texts.version, &texts.idle, &texts.aboutUse, &texts.aboutStored})
        column->addWidget(new QLabel(q(*line)));
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    column->addWidget(rule);
    auto* figures = new QGridLayout;
    const auto disk = freeDiskKilobytes(folder);
    const QFont fixed("Liberation Mono");
    auto* memory = new QLabel(q(groupedKilobytes(physicalMemoryKilobytes())));
    auto* space = new QLabel(disk ? q(groupedKilobytes(*disk)) : q(texts.unavailable));
    memory->setObjectName("memory"), space->setObjectName("diskSpace");
    memory->setFont(fixed), space->setFont(fixed);
    figures->addWidget(new QLabel(q(texts.memory)), 0, 0), figures->addWidget(memory, 0, 1);
    figures->addWidget(new QLabel(q(texts.diskSpace)), 1, 0), figures->addWidget(space, 1, 1);
    column->addLayout(figures);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(q(texts.ok), QDialogButtonBox::AcceptRole)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    column->addWidget(buttons);
    layout->addLayout(column);
    dialog.exec();
}

FindDialog::FindDialog(QWidget* parent, const Texts& texts) : QDialog(parent), texts_(texts) {
    platform::qt::answerLettersAlone(*this);
    auto* layout = new QHBoxLayout(this);
    auto* fields = new QVBoxLayout;
    auto* form = new QFormLayout;
    what_ = new QLineEdit;
    with_ = new QLineEdit;
    what_->setMinimumWidth(240);
    form->addRow(q(texts.findWhat), what_);
    form->addRow(q(texts.replaceWith), with_);
    replaceRow_ = form->labelForField(with_);
    fields->addLayout(form);
    matchCase_ = new QCheckBox(q(texts.matchCase));
    wholeWord_ = new QCheckBox(q(texts.wholeWord));
    fields->addWidget(wholeWord_);
    fields->addWidget(matchCase_);
    auto* direction = new QGroupBox(q(texts.direction));
    auto* directions = new QHBoxLayout(direction);
    up_ = new QRadioButton(q(texts.up));
    auto* down = new QRadioButton(q(texts.down));
    down->setChecked(true);
    directions->addWidget(up_), directions->addWidget(down);
    fields->addWidget(direction);
    layout->addLayout(fields);
    auto* buttons = new QVBoxLayout;
    auto* next = new QPushButton(q(texts.findNextButton));
    next->setDefault(true);
    auto* replace = new QPushButton(q(texts.replaceButton));
    auto* every = new QPushButton(q(texts.replaceAll));
    auto* cancel = new QPushButton(q(texts.cancel));
    replaceButtons_ = new QWidget;
    auto* replaceLayout = new QVBoxLayout(replaceButtons_);
    replaceLayout->setContentsMargins(0, 0, 0, 0);
    replaceLayout->addWidget(replace), replaceLayout->addWidget(every);
    buttons->addWidget(next), buttons->addWidget(replaceButtons_), buttons->addWidget(cancel), buttons->addStretch();
    layout->addLayout(buttons);
    connect(next, &QPushButton::clicked, this, [this] { findNext(); });
    connect(replace, &QPushButton::clicked, this, [this] { replaceOne(); });
    connect(every, &QPushButton::clicked, this, [this] { replaceEvery(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void FindDialog::showFor(bool replacing) {
    setWindowTitle(q(replacing ? texts_.replaceTitle : texts_.findTitle));
    with_->setVisible(replacing);
    replaceRow_->setVisible(replacing);
    replaceButtons_->setVisible(replacing);
    up_->parentWidget()->setVisible(!replacing);
    if (replacing) up_->setChecked(false);
    adjustSize();
    show();
    raise();
    activateWindow();
    what_->setFocus();
    what_->selectAll();
}

bool FindDialog::hasPattern() const {
    return !what_->text().isEmpty();
}

FindOptions FindDialog::options() const {
    return {.matchCase = matchCase_->isChecked(), .wholeWord = wholeWord_->isChecked(), .backwards = up_->isChecked()};
}

bool FindDialog::findNext() {
    if (!target_ || what_->text().isEmpty()) return false;
    const std::u32string text = target_->toPlainText().toStdU32String();
    const std::u32string what = what_->text().toStdU32String();
    QTextCursor cursor = target_->textCursor();
    const FindOptions how = options();
    const size_t from = how.backwards
                            ? (cursor.selectionStart() == 0 ? std::u32string::npos : cursor.selectionStart() - 1)
                            : static_cast<size_t>(cursor.selectionEnd());
    const auto at = from == std::u32string::npos ? std::nullopt : findText(text, what, from, how);
    if (!at) {
        platform::qt::showFitted(this, QMessageBox::Information, QStringLiteral("scribe"),
                                 q(texts_.notFound).arg(what_->text()));
        return false;
    }
    cursor.setPosition(static_cast<int>(*at));
    cursor.setPosition(static_cast<int>(*at + what.size()), QTextCursor::KeepAnchor);
    target_->setTextCursor(cursor);
    target_->ensureCursorVisible();
    return true;
}

void FindDialog::replaceOne() {
    if (!target_) return;
    QTextCursor cursor = target_->textCursor();
    FindOptions how = options();
    how.backwards = false;
    const std::u32string selected = cursor.selectedText().toStdU32String();
    const std::u32string what = what_->text().toStdU32String();
    if (cursor.hasSelection() && findText(selected, what, 0, how) == 0 && selected.size() == what.size()) {
        cursor.insertText(with_->text());
        target_->setTextCursor(cursor);
    }
    findNext();
}

void FindDialog::replaceEvery() {
    if (!target_ || what_->text().isEmpty()) return;
    std::u32string text = target_->toPlainText().toStdU32String();
    if (replaceAll(text, what_->text().toStdU32String(), with_->text().toStdU32String(), options()) == 0) {
        platform::qt::showFitted(this, QMessageBox::Information, QStringLiteral("scribe"),
                                 q(texts_.notFound).arg(what_->text()));
        return;
    }
    // One step of undo for all of it.
    QTextCursor cursor(target_->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(QString::fromStdU32String(text));
}

}  // namespace scribe
