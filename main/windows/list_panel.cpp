#include "main/windows/list_panel.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/qt/image.h"

namespace hub {

namespace {

/// Exactly as large as its rows, so that it never scrolls.
class ColumnList : public QListWidget {
public:
    ColumnList(int count, int rowsPerColumn)
        : rows_(std::max(rowsPerColumn > 0 ? std::min(rowsPerColumn, count) : count, 1)),
          columns_(std::max((count + rows_ - 1) / rows_, 1)) {
        setItemDelegate(new Cell(*this));
        setFrameStyle(QFrame::NoFrame);
        setWrapping(columns_ > 1);
        setResizeMode(QListView::Adjust);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        int widest = 0;
        for (int row = 0; row < count(); ++row)
            widest = std::max(widest, fontMetrics().horizontalAdvance(item(row)->text()));
        return {columns_ * (widest + fontMetrics().height()), rows_ * rowHeight() + rowHeight() / 4};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    struct Cell : QStyledItemDelegate {
        explicit Cell(ColumnList& list) : QStyledItemDelegate(&list), list(list) {}
        QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
            return {(list.width() - 1) / list.columns_, list.rowHeight()};
        }
        ColumnList& list;
    };

    int rowHeight() const { return fontMetrics().height() * 5 / 4; }

    int rows_;
    int columns_;
};

}  // namespace

ListPanel::ListPanel(QWidget* area, const ProgramState& state, ListOptions options)
    : Panel(area, state.settings, state.settings.windowColour(options.colour), options.title),
      options_(std::move(options)),
      list_(new ColumnList(static_cast<int>(options_.rows.size()), options_.rowsPerColumn)) {
    for (const ListRow& row : options_.rows) {
        auto* item = new QListWidgetItem(' ' + platform::qt::toQString(row.text), list_);
        if (row.locked) item->setFlags(Qt::NoItemFlags);
    }
    body().addWidget(list_);
    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    body().addWidget(rule);
    if (!std::ranges::all_of(options_.rows, &ListRow::locked)) {
        addButtons(state.texts);
        list_->setCurrentRow(std::clamp(options_.selection, 0, list_->count() - 1));
        if (options_.rows[list_->currentRow()].locked) selectNext(1);
    }
    connect(list_, &QListWidget::currentRowChanged, this, [this] { withSelection(options_.onSelect); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    setFocusProxy(list_);
}

void ListPanel::addButtons(const Texts& texts) {
    const auto add = [&](ButtonText caption, const std::function<void(int)>& action) {
        addButton(texts[caption], [this, &action] {
            options_.onClick();
            withSelection(action);
        })->setFocusPolicy(Qt::NoFocus);
    };
    if (options_.onInfo) add(ButtonText::info, options_.onInfo);
    buttonRow().addStretch();
    add(ButtonText::ok, options_.onChoose);
}

QRect ListPanel::selectedRect() const {
    const QRect row = list_->visualItemRect(list_->currentItem());
    return {list_->viewport()->mapTo(parentWidget(), row.topLeft()), row.size()};
}

bool ListPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) options_.onClick();
    return watched == list_ && event->type() == QEvent::KeyPress && handleKey(*static_cast<QKeyEvent*>(event));
}

bool ListPanel::handleKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A key that is held down must not run through one list after the other.
            if (!event.isAutoRepeat()) choose();
            return true;
        case Qt::Key_Escape:
            options_.onEscape();
            return true;
        case Qt::Key_F1:
            withSelection(options_.onInfo);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            selectNext(event.key() == Qt::Key_Backtab || event.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
            return true;
        default:
            if (event.text().isEmpty() || !event.text().front().isPrint()) return false;
            selectNext(1, event.text());
            return true;
    }
}

void ListPanel::selectNext(int step, const QString& initial) {
    const int count = list_->count();
    for (int distance = 1; distance < count; ++distance) {
        const int row = (list_->currentRow() + step * distance + count) % count;
        if (!options_.rows[row].locked && list_->item(row)->text().mid(1).startsWith(initial, Qt::CaseInsensitive)) {
            return list_->setCurrentRow(row);
        }
    }
}

void ListPanel::withSelection(const std::function<void(int)>& action) {
    const int row = list_->currentRow();
    if (action && row >= 0 && !options_.rows[row].locked) action(row);
}

}  // namespace hub
