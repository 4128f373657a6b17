#pragma once

#include <string>
#include <vector>

#include "ddraw/framework/session.h"
#include "ddraw/signgrove/drive.h"
#include "runtime/run/palette.h"

namespace signgrove {

enum class Option { PersonStarts = 0 };

struct QuestionBlock {
    std::string question;
    std::vector<std::string> options;
};

/// What the exercise file and its question file say about the run's alternative.
struct Alternative {
    base::Flags<Option> options;
    DriveSettings drives;
    /// Design pixels per frame, after the speed factor.
    double driveSpeed = 0;
    std::string signSheetPath;
    std::string vehicleSheetPath;
    std::string variantLetter;
    runtime::Palette palette;
    std::string sequenceLabel;
    std::string questionLabel;
    std::array<QuestionBlock, questionCount> questions;

    const QuestionBlock& block(Question question) const { return questions[static_cast<int>(question)]; }
};

/// A bitmap's name for the picture set chosen in "GXX", which takes the place of the X in "_X.".
struct ResolvedBitmap {
    std::string name;
    std::string firstGxxCode{};
    std::string variantLetter = "D";
};
ResolvedBitmap ResolveBitmapName(runtime::Session& session, std::string_view bitmapName);

Alternative ReadExerciseFile(runtime::Session& session);

}  // namespace signgrove
