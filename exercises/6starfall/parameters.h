#pragma once

#include "base/field_reader.h"
#include "base/flags.h"
#include "runtime/run/text_block.h"

/// What the exercise file says about a run of falling stars.
namespace runtime {
struct Session;
}

namespace starfall {

/// The bits of the alternative's option word.
enum class Option {
    Counters = 0,
    /// Each widens the apron by a cell.
    WiderApron = 1,
    WidestApron = 2,
    /// The figure stands 1, 2 and 3 rows lower; together 6 rows, as far as the last row but one.
    LowerByOne = 3,
    LowerByTwo = 4,
    LowerByThree = 5,
    /// In an adaptive run: the level is shown.
    ShowLevel = 12,
    Adaptive = 13,
};

/// The exercise texts by number.
enum class Text {
    MouseHint = 0,
    /// For the feedback file: "/" stands for the stars, "\" for those caught.
    Feedback = 1,
    Fallen = 2,
    Caught = 3,
    Level = 4,
};

/// The colour slots.
enum class Slot {
    Background = 0,
    Labels = 1,
    Stars = 2,
    Figure = 3,
    Ground = 4,
};

/// The steps slower than this would wait for more than a minute.
inline constexpr double slowestStep = 65;
/// The figure's row without lowering, and the lowest that it can take: its legs stand in the row below.
inline constexpr int upperRow = 24;
inline constexpr int lowestRow = 29;
/// From this row on, the counters would stand where the figure is.
inline constexpr int firstRowWithoutCounters = 28;

struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    /// Seconds for each row that the stars fall.
    double stepSeconds = 0;
    int colourLineOffset = 0;

    bool has(Option option) const { return options.has(option); }
};

/// How the alternative and the settings set up the run.
struct Layout {
    bool adaptive = false;
    bool showCounters = false;
    bool showLevel = false;
    /// Cells right of the figure that catch a star.
    int apronWidth = 1;
    /// The grid row of the figure's body.
    int catcherRow = upperRow;
};

/// The option word, the step and the offset of the colour line.
Parameters readParameters(base::FieldReader& fields);

/// The same from the session's exercise file; the colour line fills the palette.
Parameters readParameters(runtime::Session& session);

Layout layoutOf(const Parameters& parameters, bool adaptiveBySettings);

}  // namespace starfall
