#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace dots {

/// The bits of an alternative's option word.
enum class Option {
    Nearest = 1,  ///< the next label may go to the nearest point not yet labelled,
    Second = 2,   ///< to the second nearest,
    Third = 3,    ///< or to the third nearest
    StartAtOne = 4,
    HeavyStartError = 5,  ///< a wrong start costs 10 seconds instead of 1
    Direction = 6,        ///< links have arrowheads, and one drawn backwards is wrong
};

/// The fixed texts of the exercise file.
enum class Text {
    Heading = 1,  ///< "/" the first labels
    Right = 3,
    Errors = 4,
    Missing = 5,
    Praise = 6,
    FilePoints = 8,  ///< the lines of the feedback window
    FileClicks = 9,
    FileCounts = 10,  ///< "/" right, "\" errors, "|" missing
    FileSeconds = 11,
};

/// The palette slots of the task screen.
enum class Slot {
    Background = 0,
    Heading = 1,
    Outline = 2,
    LastClicked = 3,
    Label = 4,
    Fill = 5,
    Error = 6,
    Missing = 7,
    Right = 8,
    Link = 9,
    TaskNumber = 10,
};

/// One alternative: option word, seconds added for each wrong or missing link, the time limit and the pause before
/// the next task goes on by itself (both in seconds, 0 for none), points per task, their radius, how much of the gap
/// between points is left to chance, the colour list's place from the end of the texts; then the labels.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    double errorPenalty = 0;
    double timeLimit = 0;
    double autoNextDelay = 0;
    int radius = 0;
    double spreadFactor = 0;
    std::vector<std::string> labels;
    /// The widest gap at which a fixed layout of the points fits the play area.
    int spacing = 0;

    bool has(Option option) const { return options.has(option); }
    int pointCount() const { return static_cast<int>(labels.size()); }
    /// Seconds that each wrong start costs in the penalised times.
    int startPenalty() const { return has(Option::HeavyStartError) ? 10 : 1; }
    /// The first labels, as the heading shows them: "1-2-3-4-5-6...".
    std::string labelSequence() const;
};

/// Also fills the session's palette.
Parameters readParameters(runtime::Session& session);
/// Finds the spacing at which the points of a task fit on the play area. An alternative whose points never fit ends
/// the run with a message box and the cancel record.
void layOut(Parameters& parameters);

}  // namespace dots
