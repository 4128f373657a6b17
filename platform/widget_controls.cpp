#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "platform/controls.h"
#include "platform/qt/image.h"

namespace platform {
namespace {

template <typename Widget>
Widget& as(const std::unique_ptr<QWidget>& widget) {
    return static_cast<Widget&>(*widget);
}

/// The style shows the focus only after the toolkit's own Tab key, and faintly. Enter must not be a guess.
class FocusMarkedButton : public QPushButton {
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        const int width = std::max(2, height() / 20);
        QPainter painter(this);
        painter.setClipRegion(QRegion(rect()) - rect().adjusted(width, width, -width, -width));
        painter.fillRect(rect(), qt::toQColor(colours::highlight));
    }
};

/// Items in two columns: the text after the first tab begins at a fixed place.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(QObject* parent, int tabStop) : QStyledItemDelegate(parent), tabStop_(tabStop) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        QStyle* style = item.widget ? item.widget->style() : nullptr;
        if (!style) return;
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        const bool selected = item.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(item.font);
        painter->setPen(selected ? item.palette.highlightedText().color() : item.palette.text().color());
        const int tab = text.indexOf('\t');
        const auto flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter->drawText(room.adjusted(2, 0, 0, 0), flags, tab < 0 ? text : text.left(tab));
        if (tab >= 0) painter->drawText(room.adjusted(2 + tabStop_, 0, 0, 0), flags, text.mid(tab + 1));
        painter->restore();
    }

private:
    int tabStop_;
};

}  // namespace

Button::Button(Form& form, Look look) : Control(form, std::move(look)) {
    adopt(new FocusMarkedButton);
}

bool Button::clipped() const {
    return textWidth(look_.font, look_.text) > look_.bounds.width - 4 || textHeight(look_.font) > look_.bounds.height;
}

void Button::lookChanged(const Look& before) {
    as<QPushButton>(widget_).setText(qt::toQString(look_.text).replace("&", "&&"));
    Control::lookChanged(before);
}

ListBox::ListBox(Form& form, Look look) : Control(form, std::move(look)) {
    auto* list = new QListWidget;
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] {
        postIfAlive([this] {
            if (const auto handler = onSelect) handler();
        });
    });
    adopt(list);
}

ListBox::~ListBox() {
    widget_->blockSignals(true);
}

void ListBox::setItems(std::vector<std::string> items) {
    auto& list = as<QListWidget>(widget_);
    const QSignalBlocker notByTheUser(list);
    items_ = std::move(items);
    list.clear();
    for (const std::string& item : items_) list.addItem(qt::toQString(item));
}

int ListBox::selected() const {
    const auto& list = as<QListWidget>(widget_);
    const QList<QListWidgetItem*> selection = list.selectedItems();
    return selection.isEmpty() ? -1 : list.row(selection.front());
}

void ListBox::select(int row) {
    auto& list = as<QListWidget>(widget_);
    const QSignalBlocker notByTheUser(list);
    list.clearSelection();
    list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

int ListBox::heightFor(int rows) const {
    const auto& list = as<QListWidget>(widget_);
    return rows * std::max(list.sizeHintForRow(0), 0) + 2 * list.frameWidth();
}

void ListBox::setTabStop(int pixels) {
    // The delegates belong to the list, which frees them with itself.
    auto& list = as<QListWidget>(widget_);
    list.setItemDelegate(pixels > 0 ? new TabStopDelegate(&list, pixels) : new QStyledItemDelegate(&list));
}

Rect ListBox::rowBounds(int row) const {
    const auto& list = as<QListWidget>(widget_);
    const QRect inView = list.visualItemRect(list.item(row)).intersected(list.viewport()->rect());
    return qt::toRect(inView.translated(list.viewport()->pos() + list.pos()));
}

ScrollBar::ScrollBar(Form& form, Look look) : Control(form, std::move(look)) {
    auto* bar = new QScrollBar;
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [this] {
        postIfAlive([this] {
            if (const auto handler = onChange) handler();
        });
    });
    adopt(bar);
}

void ScrollBar::setRange(int minimum, int maximum, int pageStep) {
    auto& bar = as<QScrollBar>(widget_);
    const QSignalBlocker notByTheUser(bar);
    bar.setRange(minimum, maximum);
    bar.setPageStep(pageStep);
}

int ScrollBar::value() const {
    return as<QScrollBar>(widget_).value();
}

void ScrollBar::setValue(int value) {
    const QSignalBlocker notByTheUser(*widget_);
    as<QScrollBar>(widget_).setValue(value);
}

void ScrollBar::lookChanged(const Look& before) {
    as<QScrollBar>(widget_).setOrientation(look_.bounds.height > look_.bounds.width ? Qt::Vertical : Qt::Horizontal);
    Control::lookChanged(before);
}

}  // namespace platform
