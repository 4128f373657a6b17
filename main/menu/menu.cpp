#include "main/menu/menu.h"

#include <algorithm>

#include "base/text.h"

namespace hub {

std::string MenuCommand::itemText() const {
    return base::trim(withoutMnemonic(itemCaption), " .");
}

std::string MenuCommand::title() const {
    return withoutMnemonic(menuCaption) + "  " + itemText();
}

std::string AddOn::name() const {
    return entry.substr(0, entry.find(','));
}

std::optional<MenuCommand> MenuDefinition::find(ActionCode action) const {
    for (const Menu& menu : menus) {
        const auto item = std::ranges::find(menu.items, action, &MenuItem::action);
        if (item != menu.items.end()) return MenuCommand{action, menu.title, item->caption};
    }
    const auto item = std::ranges::find(hiddenItems, action, &MenuItem::action);
    if (item != hiddenItems.end()) return MenuCommand{action, "", item->caption};
    return std::nullopt;
}

std::string withoutMnemonic(const std::string& caption) {
    return base::replace(caption, "&", "");
}

std::string AddMnemonic(const std::string& caption) {
    const size_t first = std::min(caption.find_first_not_of(' '), caption.size());
    return caption.substr(0, first) + '&' + caption.substr(first);
}

}  // namespace hub
