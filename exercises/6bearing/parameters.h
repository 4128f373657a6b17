#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/flags.h"
#include "runtime/run/scale.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace bearing {

inline constexpr int directionCount = 8;
inline constexpr int degreesPerDirection = 360 / directionCount;

/// The bits of an alternative's option word.
enum class Option {
    ReadTask = 0,  ///< otherwise the pointer is set
    Upright = 1,
    RandomNeedle = 2,  ///< also turns the whole scene anew for each task
    RandomPointer = 3,
    OwnStep = 4,
    RingLayout = 5,  ///< the pointer lies around the compass instead of beside it
    FilledPointer = 6,
    Swinging = 7,
};

/// The fixed texts of the exercise file.
enum class Text {
    North = 1,  ///< the other directions follow clockwise
    ReadTitle = 9,
    SetTitle = 10,
    Error = 11,
};

/// What the slots of the palette are used for.
enum class Slot {
    Background = 0,
    Title = 2,
    ListWord = 3,
    DialEdge = 5,
    Dial = 6,
    NeedleNorth = 7,
    NeedleSouth = 8,
    Pointer = 9,
    Right = 10,
    Error = 12,
    Solution = 13,
};

/// One alternative. Its line holds the option word, the step, the needle's and the pointer's direction and the colour
/// list's place from the end of the texts; the centres of compass and pointer may follow.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    int stepDegrees = degreesPerDirection;
    /// In eighths of a turn, counter-clockwise from the right. Without one, the direction is drawn for each task.
    std::optional<int> fixedNeedleDir;
    std::optional<int> fixedPointerDir;
    /// Counted back from the last text.
    int colourLine = 0;
    runtime::DesignPoint compass{349, 310};
    runtime::DesignPoint pointer{129, 230};

    bool has(Option option) const { return options.has(option); }
    /// Clockwise from north.
    std::vector<std::string> directionWords() const;
};

Parameters readParameters(runtime::Session& session);
/// Fills the session's palette from the alternative's colour line, once the run's record notes its lists and state
/// bits.
void useColours(runtime::Session& session, const Parameters& parameters);

}  // namespace bearing
