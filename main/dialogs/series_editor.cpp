#include "main/dialogs/series_editor.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>
#include <ranges>

#include "main/dialogs/dialog.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/widgets.h"
#include "main/state/messages.h"

namespace hub {

namespace {

constexpr int editorHelpTopic = 70;
constexpr std::array endCodes{SeriesCode::EndWithText, SeriesCode::EndWithMenu, SeriesCode::EndWithQuit};

/// A series with its name, its entries and how it runs.
class SeriesView : public Dialog {
public:
    SeriesView(QWidget* parent, ProgramState& state, const std::string& title, SeriesDraft draft)
        : Dialog(parent, state, title), draft_(std::move(draft)) {
        name_ = addEdit(addLayout<QFormLayout>(body()), texts_[MenuText::seriesName], draft_.name);
        name_->setMaxLength(SeriesDraft::maxNameLength);
        showStoredForm(name_, state.codePage());
        auto* columns = addLayout<QHBoxLayout>(body());
        list_ = addColumnList(columns, 3);
        list_->setMinimumSize(520, 380);
        for (int row = 0; row < std::ssize(draft_.rows); ++row) insertColumnRow(list_, row, draft_.rows[row].text);

        auto* side = addLayout<QVBoxLayout>(columns);
        rowButtons_ = addLayout<QVBoxLayout>(side);
        side->addStretch();
        fixed_ = addCheckBox(side, texts_[LanguageText::fixedParameters], !draft_.fixedParameters.empty());
        shuffled_ = addCheckBox(side, texts_[MenuText::randomOrder], draft_.shuffled);
        end_ = addRadioButtons(
            addGroup(side, texts_[LanguageText::seriesEnd]),
            {texts_[LanguageText::endWithText], texts_[LanguageText::endWithMenu], texts_[LanguageText::endWithQuit]},
            static_cast<int>(std::ranges::find(endCodes, draft_.end) - endCodes.begin()));
    }

    void forbidChanges() {
        name_->setReadOnly(true);
        list_->setFocus();
        fixed_->setEnabled(false);
        shuffled_->setEnabled(false);
        for (QAbstractButton* button : end_->buttons()) button->setEnabled(false);
    }

protected:
    SeriesDraft draft_;
    QLineEdit* name_;
    QTreeWidget* list_;
    QBoxLayout* rowButtons_;
    QCheckBox* fixed_;
    QCheckBox* shuffled_;
    QButtonGroup* end_;
};

class SeriesEditor : public SeriesView {
public:
    SeriesEditor(QWidget* parent, ProgramState& state, const std::string& title, SeriesDraft draft)
        : SeriesView(parent, state, title, std::move(draft)) {
        list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        QWidget* previous = list_;
        const auto addRowButton = [&](LanguageText caption, const std::function<void()>& action) {
            QPushButton* button = hub::addButton(rowButtons_, texts_[caption], action);
            setTabOrder(std::exchange(previous, button), button);
        };
        addRowButton(LanguageText::append, [this] { addEntry(LanguageText::append, list_->topLevelItemCount()); });
        addRowButton(LanguageText::insert, [this] { insertEntry(); });
        addRowButton(LanguageText::remove, [this] { removeSelected(); });
        onDeleteKey(list_, [this] { removeSelected(); });
        connect(fixed_, &QCheckBox::toggled, this,
                [this](bool on) { draft_.fixedParameters = on ? askForSettings() : ""; });
        updateFixedBox();
        addOk();
        addCancel();
        addHelp(editorHelpTopic);
    }

    SeriesDraft result() {
        draft_.name = textOf(name_);
        draft_.shuffled = shuffled_->isChecked();
        draft_.end = endCodes.at(end_->checkedId());
        return draft_;
    }

private:
    std::string askForSettings() {
        const bool standard = askYesNo(this, state_, texts_[LanguageText::standardParametersQuestion]);
        return (standard ? standardRunSettings(state_.settings) : RunSettings::of(state_.settings)).line();
    }

    // Entries have a task count only under fixed parameters, so the choice cannot change once there are any.
    void updateFixedBox() { fixed_->setEnabled(draft_.rows.empty()); }

    void addEntry(LanguageText title, int position) {
        if (std::ssize(draft_.rows) >= maxSeriesEntries) {
            return showMessage(state_, base::format("maximum %d Exercises", maxSeriesEntries));
        }
        const auto line = buildSeriesEntry(this, state_, texts_[title], fixed_->isChecked());
        if (!line) return;
        const std::string text = SeriesEntryText(state_, SeriesEntry::parse(*line, state_.menu), fixed_->isChecked());
        draft_.rows.insert(draft_.rows.begin() + position, {*line, text});
        insertColumnRow(list_, position, text);
        list_->scrollToItem(list_->topLevelItem(position));
        updateFixedBox();
    }

    void insertEntry() {
        const std::vector<int> rows = selectedRows(list_);
        if (rows.size() > 1) return showMessage(state_, texts_[LanguageText::selectOneRow]);
        addEntry(LanguageText::insert, rows.empty() ? 0 : rows.front());
    }

    void removeSelected() {
        const std::vector<int> rows = selectedRows(list_);
        for (const int row : std::views::reverse(rows)) {
            draft_.rows.erase(draft_.rows.begin() + row);
            delete list_->topLevelItem(row);
        }
        updateFixedBox();
    }
};

}  // namespace

QTreeWidget* addColumnList(QBoxLayout* layout, int columns) {
    auto* list = new QTreeWidget;
    list->setColumnCount(columns);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->header()->setMinimumSectionSize(28);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list, 1);
    return list;
}

void insertColumnRow(QTreeWidget* list, int position, const std::string& text) {
    list->insertTopLevelItem(position, new QTreeWidgetItem(qText(text).replace('\t', "  \t").split('\t')));
}

bool editSeries(QWidget* parent, ProgramState& state, char keyCharacter) {
    const std::string path = standardSeriesPath(state, keyCharacter);
    SeriesEditor editor(parent, state, state.command.itemText() + "  S" + keyCharacter,
                        readSeriesDraft(state, path).value_or(SeriesDraft{}));
    if (!editor.run()) return false;
    SaveSeriesFile(state, path, editor.result());
    return true;
}

void showSeries(QWidget* parent, ProgramState& state, const std::string& path) {
    const auto draft = readSeriesDraft(state, path);
    if (!draft) return;
    SeriesView view(parent, state, state.texts[MenuText::series], *draft);
    view.forbidChanges();
    view.addOk()->setText(qText(state.texts[LanguageText::back]));
    view.run();
}

}  // namespace hub
