#pragma once

#include <functional>
#include <string>
#include <vector>

#include "main/state/program_state.h"
#include "main/windows/panel.h"

class QListWidget;

namespace hub {

struct ListRow {
    std::string text;
    /// A locked row is greyed and cannot be selected.
    bool locked = false;
};

struct ListOptions {
    std::string title;
    formats::ColouredWindow colour = formats::ColouredWindow::Themes;
    std::vector<ListRow> rows;
    /// 0 for a single column.
    int rowsPerColumn = 0;
    int selection = 0;

    std::function<void(int row)> onChoose;
    /// Without it there is no info button.
    std::function<void(int row)> onInfo;
    std::function<void(int row)> onSelect;
    std::function<void()> onEscape;
    std::function<void()> onClick;
};

/// A panel with a list to choose from. Tab walks round the list, and a letter finds the next row that begins with it.
class ListPanel : public Panel {
public:
    ListPanel(QWidget* area, const ProgramState& state, ListOptions options);

    /// As if OK were pressed.
    void choose() { withSelection(options_.onChoose); }
    /// Where the selected row lies in the area.
    QRect selectedRect() const;

private:
    void addButtons(const Texts& texts);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool handleKey(const QKeyEvent& event);
    void selectNext(int step, const QString& initial = {});
    void withSelection(const std::function<void(int)>& action);

    ListOptions options_;
    QListWidget* list_;
};

}  // namespace hub
