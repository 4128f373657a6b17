#include "main/dialogs/widgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <algorithm>

#include "base/text.h"
#include "platform/qt/fitted_message.h"

namespace hub {

namespace {

/// Shows a text as the code page will store it, and refuses what it cannot store at all.
class StoredForm : public QValidator {
public:
    enum class Letters { AsTyped, Capitals };

    StoredForm(QLineEdit* edit, base::CodePage page, Letters letters)
        : QValidator(edit), edit_(edit), page_(page), letters_(letters) {}

    State validate(QString& text, int& position) const override {
        const std::string typed = text.toStdString();
        for (const char32_t character : base::codePoints(typed)) {
            if (!base::hasStoredForm(character, page_)) {
                QApplication::beep();
                return Invalid;
            }
        }
        const auto stored = [this](const QString& part) {
            const std::string form = base::storable(part.toStdString(), page_);
            return qText(letters_ == Letters::Capitals ? base::upper(form) : form);
        };
        const QString before = stored(text.left(position));
        text = before + stored(text.mid(position));
        position = static_cast<int>(before.size());
        if (text.size() > edit_->maxLength()) {
            text.truncate(edit_->maxLength());
            position = std::min(position, static_cast<int>(text.size()));
        }
        return Acceptable;
    }

private:
    QLineEdit* edit_;
    base::CodePage page_;
    Letters letters_;
};

}  // namespace

QBoxLayout* addGroup(QBoxLayout* layout, const std::string& title) {
    auto* group = new QGroupBox(qText(title));
    layout->addWidget(group);
    return new QVBoxLayout(group);
}

QLabel* addText(QBoxLayout* layout, const std::string& text) {
    QLabel* label = platform::qt::newFittedText(qText(text));
    layout->addWidget(label);
    return label;
}

QPushButton* addButton(QBoxLayout* layout, const std::string& caption, const std::function<void()>& action) {
    auto* button = new QPushButton(qText(caption));
    QObject::connect(button, &QPushButton::clicked, button, action);
    layout->addWidget(button);
    return button;
}

QCheckBox* addCheckBox(QBoxLayout* layout, const std::string& caption, bool checked) {
    auto* box = new QCheckBox(qText(caption));
    box->setChecked(checked);
    layout->addWidget(box);
    return box;
}

QButtonGroup* addRadioButtons(QBoxLayout* layout, const std::vector<std::string>& captions, int checked) {
    auto* group = new QButtonGroup(layout);
    for (int id = 0; id < std::ssize(captions); ++id) {
        auto* button = new QRadioButton(qText(captions[id]));
        button->setChecked(id == checked);
        group->addButton(button, id);
        layout->addWidget(button);
    }
    return group;
}

QLineEdit* addEdit(QFormLayout* form, const std::string& label, const std::string& text) {
    auto* edit = new QLineEdit(qText(text));
    edit->setAccessibleName(qText(label));
    form->addRow(qText(label), edit);
    return edit;
}

QComboBox* addCombo(QFormLayout* form, const std::string& label, const std::vector<std::string>& items, int current) {
    auto* combo = new QComboBox;
    for (const std::string& item : items) combo->addItem(qText(item));
    combo->setCurrentIndex(current);
    combo->setAccessibleName(qText(label));
    form->addRow(qText(label), combo);
    return combo;
}

QListWidget* addList(QBoxLayout* layout, const std::vector<std::string>& items) {
    auto* list = new QListWidget;
    for (const std::string& item : items) list->addItem(qText(item));
    layout->addWidget(list, 1);
    return list;
}

void acceptCodeOnly(QLineEdit* edit, base::CodePage page) {
    edit->setMaxLength(8);
    edit->setValidator(new StoredForm(edit, page, StoredForm::Letters::Capitals));
}

void showStoredForm(QLineEdit* edit, base::CodePage page) {
    edit->setValidator(new StoredForm(edit, page, StoredForm::Letters::AsTyped));
}

void acceptOnly(QLineEdit* edit, const char* pattern) {
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
}

std::vector<int> selectedRows(const QAbstractItemView* list) {
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::ranges::sort(rows);
    return rows;
}

void onDeleteKey(QWidget* list, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(Qt::Key_Delete, list);
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, list, action);
}

void FlagBoxes::show() const {
    for (const auto& showBox : show_) showBox();
}

void FlagBoxes::store() const {
    for (const auto& storeBox : store_) storeBox();
}

}  // namespace hub
