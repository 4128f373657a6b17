#pragma once

#include <optional>

#include "exercises/6atlas/map_files.h"

namespace atlas {

/// The bits of the display words, which say what the prompt shows of a place and how the place is marked.
enum class Display {
    Label = 0,
    Name = 1,
    Text2 = 2,
    Legend = 3,
    Value4 = 4,
    Value5 = 5,
    Text2Prefix = 6,
    FillArea = 8,
    Cross = 9,
    Dot = 10,
    LabelCentred = 11,
    LabelAndText2Swapped = 12,
    SmallPicture = 13,
};

/// The text rows of a prompt in the strip above the map, counted from 1.
struct PromptRows {
    int first = 1;
    std::optional<int> name;
    std::optional<int> text2;
    /// Text 2 shares the name's row, standing at the prompt column instead of centred.
    bool text2Beside = false;
    int label = 1;
    int value4 = 3;
    int value5 = 4;
};

struct PromptSituation {
    int displayWord = 0;
    /// Text rows above the map.
    int promptRows = 0;
    int mapKind = 0;
    /// The alternative's other frame: the label stands in a fixed row.
    bool otherFrame = false;
    /// The map header's "/2".
    bool fromRow2 = false;
};

/// The rows are centred in the strip; a text that finds no row of its own shares the one above.
PromptRows promptRows(const PromptSituation& situation);

/// The legend ellipse's centre on the design grid.
GridPoint legendCentre(int mapKind, bool placePictures);

}  // namespace atlas
