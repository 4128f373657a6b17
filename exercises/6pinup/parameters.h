#pragma once

#include <string>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace pinup {

/// The bits of an alternative's flag word.
enum class Option {
    /// The alternative is one of name tags on a map; the program runs no other.
    PlaceNames = 1,
    /// The demonstration is offered whatever the settings say, if the alternative gives it a time.
    OfferDemonstration = 7,
    ShuffleTasks = 8,
    ThinPictures = 9,
};

/// The fixed texts of the exercise file.
enum class Text {
    Instruction = 5,
    FeedbackPercent = 7,
    DemoSeconds = 15,
};

/// What the slots of the palette are used for.
enum class Slot {
    Background = 0,
    Text = 1,
    Mark = 3,
    Point = 4,
    Map = 15,
};

/// The colour line that the map file's header gives.
inline constexpr int colourLineInMapHeader = 99;

/// One alternative: the flag word, the tags of a task, three fields that are not used, the demonstration's time, the
/// seconds a point costs, the size of the points, the map file, a field not used, the task list, two fields not used
/// and where the colours come from.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    int tagCount = 0;
    /// Seconds; negative means an hour, 0 no demonstration.
    double demoLimit = 0;
    double secondsPerPoint = 1;
    /// Design pixels: the radius of a point, and half the side of the square a tag is dropped in.
    double tolerance = 0;
    std::string mapFile;
    std::string taskFile;
    int colourLine = 0;

    bool has(Option option) const { return options.has(option); }
};

Parameters readParameters(runtime::Session& session);
/// Refuses an alternative that is not for this program, with a cancel record, and data that no run can be made from.
void checkParameters(const Parameters& parameters);

}  // namespace pinup
