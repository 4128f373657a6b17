#pragma once

#include <vector>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace region {

/// The texts of the exercise file, counted from 0.
enum class Text {
    Instruction = 1,
    /// "/" stands for the score.
    Result = 2,
    /// Texts 3 to 8 make the help.
    HelpFirst = 3,
    HelpLast = 8,
};

/// Slots 1 to 7 spray, slots 8 to 14 colour the circles and dots of districts 1 to 7; 14 also draws the borders.
namespace slot {
inline constexpr int background = 0;
inline constexpr int spray = 0;
inline constexpr int district = 7;
inline constexpr int border = 14;
inline constexpr int marks = 15;
inline constexpr int counter = 10;
}  // namespace slot

/// One alternative: the mode word (bits 2 to 7: the district counts allowed), the spray radius, the test step in
/// design units, three fields unused, the helps a task allows and the colour line (counted from the last text).
struct Parameters {
    runtime::TextBlock texts;
    int modeWord = 0;
    std::vector<int> counts;
    double sprayRadius = 20;
    double testStep = 5;
    int helpLimit = 0;
    bool helps = false;
};

/// Also fills the palette. Refuses a test step or spray radius of 0 and a mode word that allows no count.
Parameters readParameters(runtime::Session& session);

}  // namespace region
