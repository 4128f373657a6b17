#pragma once

#include <string>

#include "base/flags.h"
#include "exercises/6shortcut/network.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace shortcut {

/// The bits of an alternative's mode word.
enum class Mode {
    /// With RoundTrips: each random task is a round trip by chance only.
    RandomRoundTrips = 3,
    /// The end is the start.
    RoundTrips = 4,
    /// The tasks are the task lines of the network file, not random goals.
    TasksFromFile = 5,
};

/// The texts of the exercise file, counted from 1.
enum class Text {
    RouteTooLong = 7,
    StartLabel = 8,
    EndLabel = 9,
    RoundTripInstruction = 10,
    OneWayInstruction = 11,
    GoalsInstruction = 12,
    ShortestFound = 13,
    /// "/" for the detour in per cent; "[" ends the first line and "]" the first part of the second.
    Detour = 14,
};

/// What the task form colours; the colours are the program's own.
enum class Slot {
    Background = 0,
    Text = 1,
    Strip,
    Road,
    Crossing,
    GoalReached,
    DrivenRoute,
    DrivenCrossing,
    BestTour,
    DrivenArrow,
    BestArrow,
    Cursor,
    CursorEdge,
};

/// One alternative: the mode, the goals of a random task, seven fields unused, the pause after each replayed leg, the
/// network file (in the picture folder unless a full path) and one field unused.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Mode> mode;
    /// Start, middle goals and end of a random task: 2 to 8.
    int goalCount = 2;
    double replayPause = 0;
    std::string networkPath;
    /// The networks in the file, from which the variant picks one.
    int networkCount = 1;
    std::string networkText;

    bool has(Mode bit) const { return mode.has(bit); }
    RandomGoals randomGoals() const {
        return {.count = goalCount, .roundTrip = has(Mode::RoundTrips), .randomRoundTrip = has(Mode::RandomRoundTrips)};
    }
};

/// Also sets the session's palette. Throws for a missing network file.
Parameters readParameters(runtime::Session& session);
/// The network file that the alternative names: its text and the number of its networks.
void readNetworkFile(runtime::Session& session, Parameters& parameters);

}  // namespace shortcut
