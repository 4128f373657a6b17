#pragma once

#include <string>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace dictate {

enum class Option {
    HideText = 0,
    Picture = 1,
    Sound = 8,
};

/// The texts of the exercise file.
enum class Text {
    Speed = 3,  ///< "\" stands for the characters a minute
    Count = 4,  ///< "/" stands for the right words, "\" for all
    StartHint = 5,
    PauseHint = 6,
    BackHint = 7,
    Prompt = 8,
};

enum class Slot { Background = 0, Text = 1, RightWord = 5, WrongWord = 6, TargetBox = 7, InputBox = 8 };

/// An alternative's line in the exercise file.
struct Parameters {
    base::Flags<Option> options;
    std::string itemPicture;
    std::string itemSound;
    std::string practiceSound;
    int colourLineOffset = 0;

    bool showText() const { return !options.has(Option::HideText); }
    bool pictureMode() const { return options.has(Option::Picture); }
    bool soundMode() const { return options.has(Option::Sound); }
};

Parameters readParameters(base::FieldReader& file);

}  // namespace dictate
