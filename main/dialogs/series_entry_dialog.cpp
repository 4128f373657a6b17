#include <algorithm>

#include "main/dialogs/dialog.h"
#include "main/dialogs/series_editor.h"
#include "main/dialogs/widgets.h"
#include "main/state/messages.h"

namespace hub {

namespace {

constexpr int entryHelpTopic = 75;

class SeriesEntryDialog : public Dialog {
public:
    SeriesEntryDialog(QWidget* parent, ProgramState& state, const std::string& title, bool fixedParameters)
        : Dialog(parent, state, title) {
        auto* columns = addLayout<QHBoxLayout>(body());
        addExercises(columns);
        auto* right = addLayout<QVBoxLayout>(columns);
        alternativeList_ = addList(right, {});
        alternativeList_->setMinimumWidth(260);
        if (fixedParameters) {
            taskCount_ = addEdit(addLayout<QFormLayout>(right), texts_[LanguageText::taskCount]);
            acceptOnly(taskCount_, "-?[0-9]{0,3}");
        }
        addExtras();
        addButtons();

        connect(exerciseList_, &QListWidget::itemSelectionChanged, this, [this] { exerciseChosen(); });
        connect(alternativeList_, &QListWidget::itemSelectionChanged, this, [this] { alternativeChosen(); });
        connect(addOnList_, &QListWidget::itemSelectionChanged, this, [this] { addOnChosen(); });
        showLastChoice();
    }

    const std::optional<std::string>& line() const { return line_; }

private:
    static std::optional<int> selectedRow(const QListWidget* list) {
        const std::vector<int> rows = selectedRows(list);
        return rows.empty() ? std::nullopt : std::optional(rows.front());
    }

    void addExercises(QBoxLayout* layout) {
        std::vector<std::string> names;
        for (int exercise = 1; exercise <= state_.menu.exerciseCount; ++exercise) {
            if (state_.exerciseName(exercise).empty()) continue;
            exercises_.push_back(exercise);
            names.push_back(state_.exerciseName(exercise));
        }
        exerciseList_ = addList(layout, names);
        exerciseList_->setWrapping(true);
        exerciseList_->setResizeMode(QListView::Adjust);
        fitColumns(exerciseList_, std::ssize(names));
    }

    /// The names stand in columns of 16 rows, as on the exercise board, or fewer when four columns of 16 would not
    /// hold them: the list is as high as its rows and as wide as its columns, each as wide as its longest name, so
    /// that every name shows whole, on any screen and in any language.
    static void fitColumns(QListWidget* list, int count) {
        constexpr int boardRows = 16;
        constexpr int boardColumns = 4;
        const int rows = std::max({1, std::min(count, boardRows), (count + boardColumns - 1) / boardColumns});
        int width = 0;
        int rowHeight = list->fontMetrics().height();
        for (int first = 0; first < count; first += rows) {
            int column = 0;
            for (int row = first; row < std::min(count, first + rows); ++row) {
                const QSize size = list->sizeHintForIndex(list->model()->index(row, 0));
                column = std::max(column, size.width());
                rowHeight = std::max(rowHeight, size.height());
            }
            width += column;
        }
        const int frame = 2 * list->frameWidth();
        // A few pixels to spare, so that a name never ends right at the edge.
        constexpr int spare = 8;
        // Sized to hold them all, it needs no scroll bar, for whose room the list would otherwise give up a row.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The list begins a column where a row would reach its last line of pixels, so it gets one more.
        list->setFixedHeight(rows * rowHeight + 1 + frame);
        list->setMinimumWidth(std::max(260, width + frame + spare));
    }

    void addExtras() {
        extras_ = new QWidget;
        body()->addWidget(extras_);
        extras_->hide();
        auto* columns = new QHBoxLayout(extras_);
        columns->setContentsMargins({});
        std::vector<std::string> names;
        for (const AddOn& addOn : state_.menu.addOns) names.push_back(addOn.name());
        addOnList_ = addList(addGroup(columns, texts_[MenuText::addOns]), names);
        addOnList_->setMaximumHeight(100);

        auto* form = addLayout<QFormLayout>(addGroup(columns, texts_[LanguageText::repeatBlock]));
        goal_ = addEdit(form, texts_[MenuText::mainValue]);
        acceptOnly(goal_, "[0-9]*[.,]?[0-9]*");
        repeats_ = addEdit(form, texts_[LanguageText::repeats]);
        acceptOnly(repeats_, "[0-9]{0,4}");
    }

    void addButtons() {
        more_ = addButton(texts_[LanguageText::more], [this] {
            more_->hide();
            extras_->show();
            goal_->setFocus();
            place();
        });
        addButton("Break", [this] {
            line_ = std::to_string(static_cast<int>(SeriesCode::Break)) + ",Break";
            accept();
        });
        QPushButton* ok = addOk([this] { return buildLine(); });
        for (QListWidget* list : {alternativeList_, addOnList_}) {
            connect(list, &QListWidget::itemDoubleClicked, ok, &QPushButton::click);
        }
        addCancel();
        addHelp(entryHelpTopic);
    }

    void showLastChoice() {
        const int code = state_.lastSeriesEntryCode;
        const auto exercise = std::ranges::find(exercises_, code / 100);
        exerciseList_->setCurrentRow(exercise == exercises_.end() ? 0 : exercise - exercises_.begin());
        const auto alternative = std::ranges::find(alternatives_, code, &Alternative::code);
        if (alternative != alternatives_.end()) alternativeList_->setCurrentRow(alternative - alternatives_.begin());
    }

    void exerciseChosen() {
        const auto row = selectedRow(exerciseList_);
        if (!row) return;
        alternativeList_->clear();
        alternatives_ = listAlternatives(state_, exercises_[*row]);
        for (const Alternative& alternative : alternatives_) alternativeList_->addItem(qText(alternative.title()));
        alternativeList_->setCurrentRow(0);
    }

    void alternativeChosen() {
        const auto row = selectedRow(alternativeList_);
        if (!row) return;
        const Alternative& alternative = alternatives_[*row];
        state_.lastSeriesEntryCode = alternative.code;
        addOnList_->clearSelection();
        enableExerciseFields(true);
        if (taskCount_) taskCount_->setText(QString::number(alternative.taskCount));
    }

    void addOnChosen() {
        if (!selectedRow(addOnList_)) return;
        exerciseList_->clearSelection();
        alternativeList_->clearSelection();
        enableExerciseFields(false);
        if (taskCount_) taskCount_->clear();
    }

    void enableExerciseFields(bool enabled) {
        for (QLineEdit* edit : {taskCount_, goal_, repeats_}) {
            if (edit) edit->setEnabled(enabled);
        }
    }

    bool buildLine() {
        if (const auto addOn = selectedRow(addOnList_)) line_ = std::to_string(addOnCodeBase + *addOn + 1);
        const auto row = selectedRow(alternativeList_);
        if (line_ || !row) return true;

        const ExerciseEntryInput input{.exercise = alternatives_[*row].exerciseNumber,
                                       .alternative = alternatives_[*row].alternativeNumber,
                                       .taskCount = taskCount_ ? std::optional(textOf(taskCount_)) : std::nullopt,
                                       .goal = textOf(goal_),
                                       .repeats = textOf(repeats_)};
        if (!input.hasValidTaskCount()) {
            showMessage(state_, texts_[LanguageText::taskCount] + "\ninvalid");
        } else if (!input.hasValidRepeatBlock()) {
            showMessage(state_, texts_[LanguageText::repeatBlockInvalid]);
        } else {
            line_ = input.line();
        }
        return line_.has_value();
    }

    std::vector<int> exercises_;
    std::vector<Alternative> alternatives_;
    std::optional<std::string> line_;
    QListWidget* exerciseList_ = nullptr;
    QListWidget* alternativeList_ = nullptr;
    QListWidget* addOnList_ = nullptr;
    QWidget* extras_ = nullptr;
    QPushButton* more_ = nullptr;
    /// Only a series with fixed parameters has this field.
    QLineEdit* taskCount_ = nullptr;
    QLineEdit* goal_ = nullptr;
    QLineEdit* repeats_ = nullptr;
};

}  // namespace

std::optional<std::string> buildSeriesEntry(QWidget* parent, ProgramState& state, const std::string& title,
                                            bool fixedParameters) {
    SeriesEntryDialog dialog(parent, state, title, fixedParameters);
    dialog.run();
    return dialog.line();
}

}  // namespace hub
