#pragma once

#include <array>
#include <string>

#include "ddraw/framework/session.h"
#include "ddraw/tally/conveyor.h"
#include "runtime/run/palette.h"

namespace tally {

enum class Option { Refused = 2, RightToLeft = 3 };

/// The uses of the working colours.
enum Colours { Background, Lines, Frames, Captions, RejectText, RejectBox, IdleRejectBox = 7 };

/// What the exercise file says about the run's alternative.
struct Alternative {
    base::Flags<Option> options;
    BeltSettings belt;
    int variantRows = 0;
    std::string bitmapPath;
    runtime::Palette palette;

    struct Texts {
        std::string headline;
        std::string secondLine;
        std::string speed;
        std::string reject;
        std::string end;
        std::array<std::string, 5> statistics;
        std::string duration;  ///< "/" stands for the seconds
    } texts;
};

/// Of an alternative that is refused, only the options are read.
Alternative ReadExerciseFile(runtime::Session& session);

}  // namespace tally
