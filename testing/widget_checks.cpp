#include "testing/widget_checks.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "base/text.h"

namespace test {
namespace {

/// The text as shown, without the marks of its mnemonic.
QString shown(QString text) {
    return text.replace("&&", QChar(1)).remove('&').replace(QChar(1), '&');
}

std::string describe(const QSize& size) {
    return base::format("%d x %d", size.width(), size.height());
}

std::string describe(const QRect& rect) {
    return base::format("(%d, %d) %d x %d", rect.x(), rect.y(), rect.width(), rect.height());
}

std::string nameOf(const QWidget& widget) {
    std::string name = widget.metaObject()->className();
    if (!widget.objectName().isEmpty()) name += " " + widget.objectName().toStdString();
    return name;
}

std::string windowName(const QWidget& window) {
    if (!window.windowTitle().isEmpty()) return window.windowTitle().toStdString();
    if (const auto* menu = qobject_cast<const QMenu*>(&window); menu && !menu->title().isEmpty())
        return "menu " + shown(menu->title()).toStdString();
    return window.metaObject()->className();
}

/// The toolkit's own choosers, whose insides are not ours to lay out.
bool isStandardDialog(const QWidget& window) {
    const QString name = window.metaObject()->className();
    return name == "QFileDialog" || name == "QColorDialog" || name == "QFontDialog" || name.contains("Print") ||
           name.contains("PageSetup");
}

bool isScrolledContent(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

/// The parts of the toolkit's composite widgets, which lay themselves out.
bool isPartOfComposite(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return widget.objectName().startsWith("qt_") || widget.inherits("QSizeGrip") || widget.inherits("QRubberBand") ||
           widget.inherits("QFocusFrame") ||
           (parent && (parent->inherits("QAbstractScrollArea") || parent->inherits("QAbstractSpinBox") ||
                       parent->inherits("QComboBox") || parent->inherits("QTabWidget") ||
                       parent->inherits("QCalendarWidget") || parent->inherits("QToolBar")));
}

/// The room a label's text needs, laid out as the label does it.
QSize labelNeeds(const QLabel& label, const QRect& room) {
    const bool rich =
        label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap()) document.setTextWidth(room.width());
        return QSize(static_cast<int>(std::ceil(label.wordWrap() ? document.size().width() : document.idealWidth())),
                     static_cast<int>(std::ceil(document.size().height())));
    }
    const QString text = label.buddy() ? shown(label.text()) : label.text();
    const QFontMetrics metrics = label.fontMetrics();
    if (label.wordWrap())
        return metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX / 2), Qt::TextWordWrap, text).size();
    return metrics.size(0, text);
}

/// The room a line edit gives its text.
int lineEditRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    // The edit keeps two pixels on each side free for its cursor.
    constexpr int cursorMargin = 2;
    return contents.width() - edit.textMargins().left() - edit.textMargins().right() - 2 * cursorMargin;
}

}  // namespace

WidgetChecks::WidgetChecks(std::string program, QSize screen) : program_(std::move(program)), screen_(screen) {}

std::vector<std::string> WidgetChecks::faults() const {
    std::vector<std::string> lines;
    for (const auto& [key, line] : faults_) lines.push_back(line);
    return lines;
}

void WidgetChecks::fault(const QWidget& window, const QWidget& widget, const std::string& text,
                         const std::string& what) {
    const std::string line =
        base::format("%s, window \"%s\", %s \"%s\": %s", program_.c_str(), windowName(window).c_str(),
                     nameOf(widget).c_str(), text.c_str(), what.c_str());
    faults_.try_emplace(base::format("%s|%s|%s|%s", windowName(window).c_str(), nameOf(widget).c_str(), text.c_str(),
                                     what.substr(0, what.find(',')).c_str()),
                        line);
}

void WidgetChecks::look(const QWidget& window) {
    // On a display a window is laid out at its final size once the server has mapped it.
    if (!window.isVisible() || !window.testAttribute(Qt::WA_Mapped) || isStandardDialog(window)) return;
    // A text changed by the last act has asked its layout for room, which it gets once the request is served.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const bool first = seen_.insert(&window).second;
    // For looking at them: each window as it first shows.
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS"); first && folder && *folder) {
        std::string name = base::format("%s-%dx%d-%02d-%s", program_.c_str(), screen_.width(), screen_.height(),
                                        static_cast<int>(seen_.size()), windowName(window).c_str());
        for (char& letter : name) {
            if (letter == '/' || letter == ' ' || letter == ',') letter = '_';
        }
        // Grabbing paints the window, which changes nothing that it shows.
        const_cast<QWidget&>(window).grab().save(
            QString::fromStdString(std::string(folder) + "/" + name.substr(0, 80) + ".png"));
    }
    const QSize size = window.size();
    const QSize screen = screen_.isValid() || !window.screen() ? screen_ : window.screen()->geometry().size();
    if (size.width() > screen.width() || size.height() > screen.height())
        fault(window, window, "", "is " + describe(size) + " on a screen of " + describe(screen));
    lookAt(window, window, first);
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->window() == &window) lookAt(window, *widget, first);
    }
}

void WidgetChecks::lookAt(const QWidget& window, const QWidget& widget, bool first) {
    const QWidget* parent = widget.parentWidget();
    if (&widget != &window && parent && !isScrolledContent(widget) && !isPartOfComposite(widget)) {
        const std::string text = shown(widget.property("text").toString()).toStdString();
        if (!parent->rect().contains(widget.geometry())) {
            fault(window, widget, text,
                  base::format("at %s reaches out of %s, %s", describe(widget.geometry()).c_str(),
                               nameOf(*parent).c_str(), describe(parent->rect()).c_str()));
        }
        // Each pair once: the widget with those made after it.
        const QObjectList& siblings = parent->children();
        for (auto object = siblings.begin() + siblings.indexOf(const_cast<QWidget*>(&widget)) + 1;
             object != siblings.end(); ++object) {
            const auto* sibling = qobject_cast<const QWidget*>(*object);
            if (!sibling || sibling->isWindow() || !sibling->isVisible() || isPartOfComposite(*sibling)) continue;
            if (widget.geometry().intersects(sibling->geometry())) {
                fault(window, widget, text,
                      base::format("at %s overlaps %s \"%s\" at %s", describe(widget.geometry()).c_str(),
                                   nameOf(*sibling).c_str(),
                                   shown(sibling->property("text").toString()).toStdString().c_str(),
                                   describe(sibling->geometry()).c_str()));
            }
        }
    }

    const QFontMetrics metrics = widget.fontMetrics();
    const auto tooSmall = [&](const QString& text, QSize needs, QSize room) {
        if (needs.width() <= room.width() && needs.height() <= room.height()) return;
        fault(window, widget, text.toStdString(),
              base::format("needs %s, has %s", describe(needs).c_str(), describe(room).c_str()));
    };

    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().trimmed().isEmpty()) return;
        const QRect room =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        return tooSmall(label->text(), labelNeeds(*label, room), room.size());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        const QString text = shown(button->text());
        if (text.isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const QSize needs(metrics.horizontalAdvance(text) + icon, metrics.height());
        if (const auto* push = qobject_cast<const QPushButton*>(button)) {
            if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
            const int menu = push->menu() ? push->style()->pixelMetric(QStyle::PM_MenuButtonIndicator) : 0;
            const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            return tooSmall(text, needs + QSize(menu, 0), room.size());
        }
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
            const bool radio = qobject_cast<const QRadioButton*>(button);
            const QRect room = button->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
            return tooSmall(text, needs, room.size());
        }
        if (const auto* tool = qobject_cast<const QToolButton*>(button);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return;
        return tooSmall(text, button->sizeHint(), button->size());
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        if (box->title().isEmpty()) return;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        if (!box->rect().contains(title)) {
            fault(window, widget, shown(box->title()).toStdString(),
                  base::format("title at %s, box %s", describe(title).c_str(), describe(box->rect()).c_str()));
        }
        return;
    }
    if (const auto* bar = qobject_cast<const QTabBar*>(&widget)) {
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (!bar->isTabVisible(tab)) continue;
            const QString text = shown(bar->tabText(tab));
            const QRect rect = bar->tabRect(tab);
            const int icon = bar->tabIcon(tab).isNull() ? 0 : bar->iconSize().width() + 4;
            if (!bar->rect().contains(rect)) {
                fault(window, widget, text.toStdString(),
                      base::format("tab at %s, bar %s", describe(rect).c_str(), describe(bar->rect()).c_str()));
            } else {
                tooSmall(text, QSize(metrics.horizontalAdvance(text) + space + icon, metrics.height()), rect.size());
            }
        }
        return;
    }
    if (const auto* header = qobject_cast<const QHeaderView*>(&widget)) {
        if (!header->model()) return;
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const bool across = header->orientation() == Qt::Horizontal;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section)) continue;
            const QString text = header->model()->headerData(section, header->orientation()).toString();
            if (text.isEmpty()) continue;
            int needs = metrics.size(0, text).width() + margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
                needs += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin / 2;
            const int room = across ? header->sectionSize(section) : header->width();
            tooSmall(text, QSize(needs, 0), QSize(room, 0));
        }
        return;
    }
    if (const auto* menu = qobject_cast<const QMenu*>(&widget)) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible() || action->text().isEmpty()) continue;
            const QRect rect = menu->actionGeometry(action);
            if (!menu->rect().contains(rect)) {
                fault(window, widget, shown(action->text()).toStdString(),
                      base::format("item at %s, menu %s", describe(rect).c_str(), describe(menu->rect()).c_str()));
            }
        }
        return;
    }
    if (const auto* bar = qobject_cast<const QMenuBar*>(&widget)) {
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || action->text().isEmpty()) continue;
            const QRect rect = bar->actionGeometry(action);
            if (rect.isEmpty() || !bar->rect().contains(rect)) {
                fault(window, widget, shown(action->text()).toStdString(),
                      base::format("menu at %s, bar %s", describe(rect).c_str(), describe(bar->rect()).c_str()));
            }
        }
        return;
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
        // Each entry whole: within its cell, and within the list's width, since an entry that only a scroll bar to
        // the side reaches is cut wherever the list stands. A long list may scroll down.
        const QAbstractItemModel* model = view->model();
        // What a user typed into an editable combo box stands among its entries, and may be cut there as in the field.
        const auto* combo = qobject_cast<const QComboBox*>(window.parentWidget());
        if (!model || (combo && combo->isEditable())) return;
        const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        const QRect room = view->viewport()->rect();
        constexpr int mostLooked = 400;
        for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), mostLooked); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                const QString text = index.data(Qt::DisplayRole).toString();
                const QRect cell = view->visualRect(index);
                if (text.isEmpty() || !cell.isValid()) continue;
                if (cell.left() < room.left() || cell.right() > room.right()) {
                    fault(window, widget, text.toStdString(),
                          base::format("entry at %s, list %s", describe(cell).c_str(), describe(room).c_str()));
                    continue;
                }
                const int icon = index.data(Qt::DecorationRole).isNull() ? 0 : view->iconSize().width() + margin;
                tooSmall(text, QSize(metrics.horizontalAdvance(text) + margin + icon, 0), QSize(cell.width(), 0));
            }
        }
        return;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        // What a user types may scroll; what the window fills in must show whole.
        if ((!first && !edit->isReadOnly()) || isPartOfComposite(*edit) || edit->displayText().isEmpty()) return;
        return tooSmall(edit->displayText(), QSize(metrics.horizontalAdvance(edit->displayText()), 0),
                        QSize(lineEditRoom(*edit), 0));
    }
}

}  // namespace test
