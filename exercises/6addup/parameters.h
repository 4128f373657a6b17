#pragma once

#include <string>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace addup {

/// The bits of an alternative's option word. Bits 0 to 8 each enable one kind of countable object.
enum class Option {
    /// Also permits the demonstration, whatever the settings say.
    OfferDemonstration = 7,
    /// The left column shows numerals, and blocks from a supply are carried into the target cells.
    Blocks = 11,
    /// The left column shows number pictures, such as dice, in place of patterns of objects.
    NumberPictures = 12,
};

inline constexpr int objectKinds = 9;
inline constexpr int mostRows = 4;

/// The fixed texts of the exercise file.
enum class Text {
    /// " /" stands for the seconds; also the second line of the feedback file.
    DemoSeconds = 1,
    SecondHint = 2,
    /// " /" stands for the mean per cent.
    FeedbackPercent = 3,
    /// "/" stands for the right rows and "\" for all rows.
    RowResult = 4,
};

/// What the slots of the palette are used for.
enum class Slot {
    Background = 0,
    Text = 1,
    Numeral = 3,
    Mark = 4,
    Correction = 5,
    Object = 15,
};

/// One alternative: the option word, the rows of a task, the smallest and largest number, the text of the instruction
/// line, the demonstration's seconds, a field not used, the seconds a point costs, the picture file, two fields not
/// used and where the colour line stands.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    int rowCount = 0;
    int rangeMin = 0;
    int rangeMax = 0;
    int labelText = 0;
    /// Seconds; negative means an hour, 0 no demonstration.
    double demoLimit = 0;
    double secondsPerPoint = 30;
    std::string pictureFile;
    int colourLine = 0;

    bool has(Option option) const { return options.has(option); }
    int lastRow() const { return rowCount - 1; }
    /// The object kinds that are enabled, as bits 0 to 8.
    int objectKindBits() const { return options.word() & ((1 << objectKinds) - 1); }
    /// Patterns of objects in the left column, or blocks to carry: both need an object kind.
    bool drawsObjects() const { return has(Option::Blocks) || !has(Option::NumberPictures); }
    /// The demonstration's limit in seconds, 0 for none.
    double demoSeconds() const { return demoLimit < 0 ? 3600 : demoLimit; }
};

Parameters readParameters(runtime::Session& session);

}  // namespace addup
