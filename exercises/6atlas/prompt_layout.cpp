#include "exercises/6atlas/prompt_layout.h"

#include <algorithm>

#include "base/flags.h"
#include "exercises/6atlas/globe.h"

namespace atlas {

PromptRows promptRows(const PromptSituation& situation) {
    const base::Flags<Display> display(situation.displayWord);
    const bool grid = situation.mapKind == static_cast<int>(MapKind::Grid);
    PromptRows rows;
    const int textCount = (display.has(Display::Name) ? 1 : 0) + (display.has(Display::Text2) ? 1 : 0);
    rows.first = situation.fromRow2 ? 2 : std::max(1, (situation.promptRows - textCount) / 2 + 1);
    int row = rows.first - 1;
    if (display.has(Display::LabelCentred) && situation.promptRows > 1) ++row;
    if (display.has(Display::Name)) rows.name = ++row;
    // A label that trades rows with an absent text 2 keeps the first row.
    int savedRow = rows.first;
    if (display.has(Display::Text2)) {
        if (row < situation.promptRows) {
            rows.text2 = ++row;
        } else {
            rows.text2 = row;
            rows.text2Beside = true;
        }
        if (display.has(Display::LabelAndText2Swapped)) {
            savedRow = *rows.text2;
            rows.text2 = rows.first;
        }
    }
    if (situation.otherFrame) {
        rows.label = grid ? 1 : 2;
    } else {
        rows.label = display.has(Display::LabelAndText2Swapped) ? savedRow : rows.first;
    }
    rows.value4 = grid ? 2 : 3;
    rows.value5 = grid ? 3 : 4;
    return rows;
}

GridPoint legendCentre(int mapKind, bool placePictures) {
    int row = placePictures ? 6 : 2;
    int column = 3;
    if (mapKind == static_cast<int>(MapKind::World)) {
        row = 5;
        column = 21;
    }
    return {.x = column * 8 - 1, .y = row * 16 - 9};
}

}  // namespace atlas
