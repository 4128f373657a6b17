#include "platform/drop_down.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int mostRowsShown = 8;

}  // namespace

DropDown::DropDown(Form& form, const Look& look)
    : button_(form, look), list_(form, {.font = look.font, .visible = false}) {
    button_.onClick = [this] { isOpen() ? close() : open(); };
    list_.onMouseUp = [this](const MouseEvent& event) {
        if (list_.isOnSelectedRow(event.position)) choose(list_.selected());
    };
    list_.onKeyDown = [this](KeyEvent& event) {
        if (event.code != key::escape && event.code != key::enter && event.code != key::space) return;
        event.swallow();
        if (event.repeat) return;
        event.code == key::escape || list_.selected() < 0 ? close() : choose(list_.selected());
    };
}

void DropDown::setItems(std::vector<std::string> items) {
    list_.hide();
    list_.setItems(std::move(items));
    showChosen(0);
}

void DropDown::setVisible(bool visible) {
    list_.hide();
    button_.setVisible(visible);
}

void DropDown::open() {
    const Rect button = button_.bounds();
    const int rows = std::min(static_cast<int>(list_.items().size()), mostRowsShown);
    list_.setBounds({button.x, button.bottom(), button.width, list_.heightFor(rows)});
    list_.select(chosen_);
    list_.show();
    list_.raise();
    list_.setFocus();
}

void DropDown::close() {
    list_.hide();
    button_.setFocus();
}

void DropDown::choose(int row) {
    close();
    showChosen(row);
    if (onChoose) onChoose(row);
}

void DropDown::showChosen(int row) {
    chosen_ = row;
    button_.setText((list_.items().empty() ? "" : list_.items()[row]) + " ▼");
}

}  // namespace platform
