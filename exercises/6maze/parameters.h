#pragma once

#include <functional>

#include <optional>
#include <string>
#include <vector>

#include "base/flags.h"
#include "formats/person.h"
#include "runtime/mazes/maze_generator.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace maze {

/// The bits of an alternative's mode word.
enum class Mode {
    /// The disc leaves a trail, and the way out is shown at the end of a task.
    Trail = 1,
    /// Helps, if the settings offer helps on request,
    HelpOnRequest = 2,
    /// or always.
    Help = 3,
    /// Every movement is written to the maze log, which the run starts anew,
    LogAnew = 4,
    /// or which it appends to.
    LogAppend = 5,
    /// The mazes come from a maze file, not from the generator.
    FromFile = 7,
    Mirrored = 8,
    RandomMirror = 9,
    /// Bits 10 and 11: the start row, as a number 0 to 3.
    StartRowLow = 10,
    StartRowHigh = 11,
    /// The maze grows and shrinks with the client's level.
    Levels = 13,
};

/// The texts of the exercise file, counted from 1.
enum class Text {
    MouseHint = 1,
    /// "/" stands for the points a help costs.
    HelpCost = 2,
    HelpHint = 3,
    SecondsUnit = 4,
    /// Printed beside the arrow signs; its "/" are left out.
    ArrowKeys = 5,
    HelpKey = 6,
    Operating = 7,
    HelpsUsed = 8,
    Solved = 9,
    GaveUp = 10,
};

enum class Slot { Background = 0, Text = 1, Wall = 2, Disc = 3, Trail = 4 };

/// One alternative: the mode, the maze's columns and rows, the seconds that cost a point, the helps a task allows,
/// the seconds a help shows, the points a help costs and the colour line (counted from the last text); with mazes
/// from a file, its name.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Mode> mode;
    int columns = 20;
    int rows = 12;
    double secondsPerPoint = 10;
    int helpLimit = 0;
    double helpSeconds = 2;
    int helpPenalty = 0;
    std::string mazeFile;
    /// The colour table's entries of slots 0, 2, 3, 1 and 4, as the maze log keeps them.
    std::vector<int> logPalette;
    bool mouse = false;
    bool helps = false;
    bool levels = false;
    std::optional<formats::PersonData> person;

    bool has(Mode bit) const { return mode.has(bit); }
    bool logged() const { return has(Mode::LogAnew) || has(Mode::LogAppend); }
    runtime::MazeStartRow startRow() const {
        return static_cast<runtime::MazeStartRow>((has(Mode::StartRowLow) ? 1 : 0) + (has(Mode::StartRowHigh) ? 2 : 0));
    }
};

/// Describes the run in the record as far as the parameters have come, with the list flags or not yet.
using Describe = std::function<void(const Parameters&, bool withLists)>;

/// Also fills the palette, and leaves the right arrow out of the continue keys: it steers the disc. The run is
/// described on the way, so that a fault found later leaves a cancel record that names what was set before it.
Parameters readParameters(runtime::Session& session, const Describe& describe);

}  // namespace maze
