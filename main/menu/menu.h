#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/person.h"
#include "main/menu/action.h"

namespace hub {

/// Captions mark their underlined letter with "&".
struct MenuItem {
    std::string caption;
    ActionCode action = ActionCode::None;
};

struct Menu {
    std::string title;
    std::vector<MenuItem> items;
};

/// A menu item that was picked, with the menu it stands in.
struct MenuCommand {
    ActionCode action = ActionCode::None;
    std::string menuCaption;
    std::string itemCaption;

    /// The item's caption as a window title: without "&" and without the dots that announce a dialog.
    std::string itemText() const;
    /// The menu's and the item's text together.
    std::string title() const;
};

/// A program of the add-on list: a line "name,command" of the menu file.
struct AddOn {
    std::string entry;

    std::string name() const;
};

/// Everything in the menu file but its texts.
struct MenuDefinition {
    /// The menu bar; the help menu comes last.
    std::vector<Menu> menus;
    /// Items that the program can trigger although no menu shows them.
    std::vector<MenuItem> hiddenItems;
    std::vector<AddOn> addOns;
    std::string colourSetupItemText;
    /// The name of the person who stands in until a real one is chosen, and all of that guest's data.
    std::string menuFilePersonName;
    formats::PersonData guest;
    int personTextWidth = 0;
    int minimumNormCount = 0;
    int exerciseCount = 0;
    int boardRows = 0;

    /// The first item with this action.
    std::optional<MenuCommand> find(ActionCode action) const;
};

std::string withoutMnemonic(const std::string& caption);
/// Underlines the first character that is no blank.
std::string AddMnemonic(const std::string& caption);

}  // namespace hub
