#pragma once

#include <QMenuBar>
#include <functional>
#include <string>

#include "main/state/program_state.h"

namespace hub {

/// The menus of the menu file, with their locks, their help line and F1.
class MenuBar : public QMenuBar {
public:
    struct Listener {
        std::function<void(const MenuCommand&)> onCommand;
        std::function<void()> onOpen;
        /// An empty line takes the last one away.
        std::function<void(const std::string&)> onHelpLine;
        std::function<void(ActionCode)> onHelp;
    };

    MenuBar(const ProgramState& state, Listener listener);

    void rebuild();
    void EnableMenuByLocks();

private:
    void add(const Menu& menu, int position, bool isHelpMenu);
    void highlight(int helpRecord);
    bool eventFilter(QObject* watched, QEvent* event) override;

    const ProgramState& state_;
    Listener listener_;
};

}  // namespace hub
