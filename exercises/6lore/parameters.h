#pragma once

#include <string>

#include "base/field_reader.h"
#include "base/flags.h"
#include "exercises/6lore/grid.h"

namespace lore {

/// The bits of an alternative's option word.
enum class Option {
    Click1 = 0,  ///< both together: a name or a picture is clicked
    Click2 = 1,
    ClickPictures = 2,
    Marking = 5,
    AlwaysOfferDemonstration = 7,
    NewInstructionEachTask = 7,  ///< marking has no demonstration
    RandomItems = 8,
    ThinPictures = 9,
    Protocol = 11,
    KeyboardCursor = 12,
    DemonstrateExtraText = 13,
    DemonstrationOnly = 14,
};

/// The fixed texts of the exercise file.
enum class Text {
    SortGoal = 1,
    SortByMouse = 2,
    SortByKeys1 = 3,
    SortByKeys2 = 4,
    SortChecked = 5,
    FeedbackPercent = 6,
    Missed = 7,
    FeedbackDemoTime = 10,
    DemoSeconds = 11,
};

/// What the slots of the palette are used for, besides the pictures.
enum class Slot {
    Background = 0,
    Text = 1,
    SortGrid = 2,
    SortRight = 3,
    FalseMark = 4,
    MissedMark = 5,
    SortBadgeEdge = 8,
    DemoBadgeEdge = 9,
    Badge = 13,
    Ink = 15,
};

enum class Mode { Sorting, ClickLabel, ClickPicture, Marking };

/// One alternative's parameters, in the order of the file.
struct Parameters {
    static constexpr int paletteInPictureFile = 99;

    base::Flags<Option> options;
    /// The text that says what to do in each task.
    int instructionIndex = 0;
    /// 0: no demonstration is offered. Negative: an hour.
    double demoSeconds = 0;
    int columns = 0;
    /// Seconds for a task; 0 is no limit.
    double timeLimit = 0;
    /// Seconds until the next task comes by itself; 0 waits for the client.
    double autoPause = 0;
    /// The seconds of answer time that cost a point.
    double refTime = 0;
    /// When sorting: the columns, with the one for the gap.
    int rows = 0;
    /// A digit for each row of a sorting task or a demonstration: 1 is the picture, n the item's field n - 1.
    std::string rowKinds;
    /// A letter for each such row. When clicking, the field that names an item; when marking, the list's file.
    std::string rowStyles;
    std::string pictureFile;
    std::string itemFile;
    int firstPicture = 0;
    int lastPicture = 0;
    double demoPictureSize = 0;
    double taskPictureSize = 0;
    /// These two texts are counted from the end of the block.
    int paletteLineIndex = 0;
    int colourLineIndex = 0;

    Mode mode = Mode::Sorting;

    bool has(Option option) const { return options.has(option); }
    /// The grid of a task as it is shown.
    GridSize grid() const;
    /// The cells that a task counts as having.
    int cellCount() const;
};

Parameters readParameters(base::FieldReader& fields);

/// Throws unless tasks can be made and scored with these parameters.
void requirePlayable(const Parameters& parameters, int taskCount, int itemCount);

}  // namespace lore
