#pragma once

#include <optional>
#include <string>

#include "base/flags.h"
#include "formats/person.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace tour {

/// The bits of an alternative's mode word.
enum class Mode {
    /// Each task is written to the route log, which the run's first task starts anew.
    LogAnew = 0,
    /// The same, appending to the log of earlier runs.
    LogAppend = 1,
    /// The arrow keys steer the puck,
    Keys = 6,
    /// and with this bit only they do.
    KeysOnly = 7,
    /// A route ends when the puck reaches the border of the map; otherwise by Enter or a click.
    FinishAtBorder = 8,
    /// Every route starts at the right border,
    StartRight = 9,
    /// or the start sides change at random.
    RandomSides = 10,
};

/// The texts of the exercise file, counted from 0.
enum class Text {
    Watch = 1,
    Drive = 2,
    ShownRoute = 3,
    DrivenRoute = 4,
    /// " /" for the matched segments, " \\" for all of them, "|" for the per cent.
    Score = 5,
    GoOn = 6,
    TooLong = 7,
};

/// The colour slots, filled from fixed entries of the colour table.
enum class Slot {
    Background = 0,
    Text = 1,
    Map = 2,
    Street = 4,
    Dot = 5,
    Puck = 6,
    Frame = 10,
};

/// One alternative: line A (mode, columns, diagonals, street width, map height, puck radius) and line B (route
/// steps, the dot's step and its seconds per frame, the pause before each replayed segment).
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Mode> mode;
    int columns = 3;
    int diagonals = 0;
    int streetWidth = 16;
    int mapHeightMax = 456;
    int puckRadius = 5;
    int routeLength = 3;
    int showStep = 4;
    double showDelay = 0.02;
    double replayPause = 0.2;
    /// For the route log.
    std::optional<formats::PersonData> person;

    bool has(Mode bit) const { return mode.has(bit); }
    bool logged() const { return has(Mode::LogAnew) || has(Mode::LogAppend); }
    bool mouseSteering() const { return !(has(Mode::Keys) && has(Mode::KeysOnly)); }
    int borderInset() const { return puckRadius + 1; }
};

/// Also fills the session's palette.
Parameters readParameters(runtime::Session& session);

}  // namespace tour
