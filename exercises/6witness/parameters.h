#pragma once

#include <string>

#include "base/flags.h"
#include "runtime/run/palette.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace witness {

/// The bits of an alternative's option word.
enum class Option { Silent = 0 };

/// The fixed texts of the exercise file.
enum class Text {
    /// Also the first name that stands in for an author offered twice.
    SayingHeading = 1,
    FinalPercent = 2,
    RunningPercent = 3,
    TaskNumber = 4,
    QuestionNumber = 5,
};

/// The palette slots of the scene.
enum class Slot {
    Background = 0,
    Star = 7,
    Foreground = 8,
    CarTop = 9,
    MarkedSign = 10,
    AdText = 11,
    Frame = 12,
    Board = 13,
    Sign = 14,
};

/// The slots of the questions' own palette.
enum class QuestionSlot { Background = 0, Text = 1, Wrong = 3, Right = 4 };

struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    int questionsPerTask = 1;
    double sceneSeconds = 0;
    int convoyStep = 0;
    int signCount = 0;
    std::string sceneFile;
    std::string sayingsFile;
    /// The colours of the questions, from the "@RGB" text: an entry beyond them or a colour beyond a byte is a fault of
    /// the step that reads it.
    runtime::Palette questionPalette{{.slots = 17}};
    /// The palette line and the "@RGB" line of the questions, taken by takeColours.
    std::string colours;
    std::string questionColours;

    bool soundOn() const { return !options.has(Option::Silent); }
    /// The questions a task asks: the one on the sounds only where there are sounds.
    int questionsAsked() const { return soundOn() ? questionsPerTask : questionsPerTask - 1; }
};

/// Also sets the session's palette.
Parameters readParameters(runtime::Session& session);

/// Takes the colours of the scene and of the questions, once the scene file's head is read.
void takeColours(runtime::Session& session, Parameters& parameters);

}  // namespace witness
