#include "main/windows/menu_bar.h"

#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "main/menu/menu_file.h"
#include "main/state/languages.h"
#include "platform/qt/image.h"

namespace hub {

namespace {

using platform::qt::toQString;

constexpr int noHelpRecord = 0;
constexpr int firstMenuRecord = 101;
constexpr int menusWithHelp = 7;

}  // namespace

MenuBar::MenuBar(const ProgramState& state, Listener listener) : state_(state), listener_(std::move(listener)) {
    // Every title and item carries the number of its help line.
    connect(this, &QMenuBar::hovered, this, [this](QAction* action) { highlight(action->data().toInt()); });
    installEventFilter(this);
}

void MenuBar::rebuild() {
    for (QAction* title : actions()) title->menu()->deleteLater();
    clear();
    const std::vector<Menu>& menus = state_.menu.menus;
    for (int position = 0; position < std::ssize(menus); ++position) {
        add(menus[position], position, position == std::ssize(menus) - 1);
    }
    EnableMenuByLocks();
}

void MenuBar::add(const Menu& menu, int position, bool isHelpMenu) {
    QMenu* popup = addMenu(toQString(menu.title));
    popup->menuAction()->setData(position < menusWithHelp ? firstMenuRecord + position : noHelpRecord);
    popup->installEventFilter(this);
    connect(popup, &QMenu::aboutToShow, this, listener_.onOpen);
    connect(popup, &QMenu::aboutToHide, this, [this] { highlight(noHelpRecord); });
    for (const MenuItem& item : menu.items) {
        QAction* action = popup->addAction(toQString(item.caption));
        action->setData(isHelpMenu ? noHelpRecord : static_cast<int>(item.action));
        connect(action, &QAction::triggered, this,
                [this, command = MenuCommand{item.action, menu.title, item.caption}] { listener_.onCommand(command); });
    }
}

void MenuBar::EnableMenuByLocks() {
    for (int menu = 0; menu < actions().size(); ++menu) {
        const QList<QAction*> items = actions()[menu]->menu()->actions();
        for (int item = 0; item < items.size(); ++item)
            items[item]->setEnabled(!isMenuItemLocked(state_.settings, menu, item));
    }
}

void MenuBar::highlight(int helpRecord) {
    const bool wanted = helpRecord != noHelpRecord && state_.settings.generalFlags.has(formats::General::MenuHelpLine);
    listener_.onHelpLine(wanted ? menuHelpLine(state_, helpRecord) : "");
}

bool MenuBar::eventFilter(QObject* watched, QEvent* event) {
    const bool leftBar = watched == this && (event->type() == QEvent::Leave || event->type() == QEvent::FocusOut);
    const auto isOpen = [](const QAction* title) { return title->menu()->isVisible(); };
    if (leftBar && std::ranges::none_of(actions(), isOpen)) highlight(noHelpRecord);

    auto* popup = qobject_cast<QMenu*>(watched);
    if (popup && event->type() == QEvent::Show) highlight(popup->menuAction()->data().toInt());
    // A greyed item is never highlighted, so the line of its neighbour would stay.
    if (popup && event->type() == QEvent::MouseMove) {
        const QAction* item = popup->actionAt(static_cast<QMouseEvent*>(event)->pos());
        if (item && !item->isEnabled()) highlight(noHelpRecord);
    }
    if (popup && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        const int topic = popup->activeAction() ? popup->activeAction()->data().toInt() : noHelpRecord;
        if (topic != noHelpRecord && topic < static_cast<int>(ActionCode::Help)) {
            popup->close();
            listener_.onHelp(static_cast<ActionCode>(topic));
        }
        return true;
    }
    return QMenuBar::eventFilter(watched, event);
}

}  // namespace hub
