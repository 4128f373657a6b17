#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ddraw/framework/play_window.h"
#include "ddraw/framework/session.h"
#include "runtime/run/profile.h"

// The one shell of the full-screen exercises. A program supplies a Profile and a function that reads its files.

namespace ddraw {

/// How a program departs from the usual shell. Fonts are in design points.
struct Profile {
    std::string_view caption;
    std::string_view windowTitle{};
    bool offersPractice = true;
    double instructionPoints = 12;
    bool trimsInstruction = false;
    double continuePoints = 14;
    runtime::TitleLimits titleLimits{.top = -10, .right = designWidth};
    runtime::DesignRect variantQuestion{140, 370, 200, 30};
    /// Whether a click in the corner cancels the instructions even when no button is drawn there.
    bool hiddenCancelFieldActs = false;
    /// How "R.DAT" is written, beyond what `sessionProfile` sets for every full-screen exercise.
    runtime::ResultStyle results{};
};

/// What a program knows once it has read its files.
struct Exercise {
    /// 0 for an alternative without variants.
    int variantCount = 0;
    /// Printed below the instruction.
    std::vector<std::string> textLines{};
    /// The variant counts from 1.
    std::function<std::unique_ptr<PlayWindow>(int variant)> OpenPlayWindow;
};

/// `load` also sets the fixed values of the session's record. Returns the exit code.
int runExercise(int argc, char** argv, const Profile& profile, Exercise (*load)(runtime::Session&));

}  // namespace ddraw
