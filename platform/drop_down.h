#pragma once

#include "platform/controls.h"

namespace platform {

/// A button that shows the chosen item and opens the list of all. A click or Space picks a row; while the list is open
/// the form should leave Enter and Esc to it.
class DropDown {
public:
    DropDown(Form& form, const Look& look);

    /// Closes the list and shows the first item.
    void setItems(std::vector<std::string> items);
    void setVisible(bool visible);
    bool isOpen() const { return list_.visible(); }

    /// The user has picked a row, perhaps the one already shown.
    std::function<void(int row)> onChoose;

private:
    void open();
    void close();
    void choose(int row);
    void showChosen(int row);

    Button button_;
    ListBox list_;
    int chosen_ = 0;
};

}  // namespace platform
