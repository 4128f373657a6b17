#pragma once

#include <string>

#include "ddraw/bouncer/game.h"
#include "ddraw/framework/session.h"
#include "runtime/run/palette.h"

namespace bouncer {

enum class Option {
    Sounds = 0,
    ShowRound = 1,
    ShowHits = 2,
    SideWalls = 3,
    OneColour = 4,
    ShowLevel = 5,
    LevelsAdapt = 13,
};

/// The fixed uses of the working colours; those from 6 on are for balls.
enum Colours { Background, StatusText, CounterText, Paddle, Walls };

/// What the exercise file says about the run's alternative.
struct Alternative {
    base::Flags<Option> options;
    Physics physics;
    runtime::Palette palette;
    std::string roundLabel;
    std::string hitsLabel;
    std::string levelLabel;
};

Alternative ReadExerciseFile(runtime::Session& session);

}  // namespace bouncer
