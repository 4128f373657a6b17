#pragma once

#include <string>

#include "ddraw/framework/session.h"
#include "ddraw/ticker/items.h"
#include "runtime/run/palette.h"

namespace ticker {

enum class Option { NeedsPictures = 0, ScrollMode = 1, SteerAllowed = 2, Shuffle = 5, VariantChoice = 13 };

/// What the exercise file says about the run's alternative.
struct Alternative {
    base::Flags<Option> options;
    float charSeconds = 0;
    int maxTries = 0;
    int minPrefix = 0;
    std::string itemFilePath;
    ItemRange items;
    int textHeight = 0;
    float scrollSpeed = 0;

    struct Texts {
        std::string running;
        std::string result;  ///< " /" stands for the share shown
        std::string answer;
        std::array<std::string, 3> steering;
        std::string speed;
    } texts;

    struct Colours {
        platform::Colour background, prompt, text, right, wrong;
    } colours;
};

Alternative ReadExerciseFile(runtime::Session& session);

}  // namespace ticker
