#pragma once

#include <string>
#include <string_view>

#include "base/random.h"
#include "formats/command_line.h"
#include "formats/prb.h"
#include "formats/result_file.h"
#include "formats/vvor.h"
#include "platform/input.h"
#include "runtime/exercise_file.h"
#include "runtime/scale.h"

namespace ddraw {

/// What a full-screen exercise was started with, and the result that it is building up.
struct Session {
    /// Reads the files that every exercise needs besides the settings.
    Session(formats::ExerciseCommandLine commandLine, formats::VvorSettings vvor);

    formats::ExerciseCommandLine command;
    formats::VvorSettings settings;
    formats::PrbTexts prb;
    /// Steps per frame are divided by it.
    float speedFactor = 1;
    base::Random random;
    /// The play area of the settings, centred on the screen.
    runtime::Scale scale;

    /// From the moment that a practice run is accepted until the real run starts.
    bool practiceRun = false;
    /// The program sets the fixed values at its start and the scores at the end.
    formats::GeneralResultRecord record;
    formats::ResultLayout resultLayout{.sixDecimals = true};

    /// The tasks of the run now due, which may be the practice.
    int taskCount() const { return practiceRun ? command.alternativeOption : command.taskCount; }
    bool showsCancelButton() const { return settings.generalFlags.has(formats::General::CancelButton); }
    bool showsTaskNumber() const { return settings.runModeFlags.has(formats::RunMode::ShowTaskNumber); }
    bool gives(formats::Feedback feedback) const { return settings.feedbackFlags.has(feedback); }
    /// As a word for the record: the feedback options that are set among `applying` and those of the final result.
    int feedbackAmong(base::Flags<formats::Feedback> applying) const;
    bool isCancelKey(const platform::KeyEvent& key) const;
    /// A key that is merely still held does not count.
    bool isContinueKey(const platform::KeyEvent& key) const { return !key.repeat && prb.isContinueKey(key.code); }
    std::string exerciseFilePath() const { return settings.textDir() + command.exerciseFile; }
    /// The exercise file of the run, whose texts are read by line.
    runtime::ExerciseFile openExerciseFile(runtime::TextBlockLayout layout) const;
    /// One of the shared sounds, without waiting for it.
    void play(std::string_view sound) const;

    // These replace "R.DAT" and end the program.
    [[noreturn]] void writeRdatOk(const formats::TaskCountRecord& tasks) const;
    [[noreturn]] void writerdatcancel(const formats::TaskCountRecord& tasksSoFar = {}) const;
};

/// The lines of the feedback window that every full-screen exercise asks for, and `further` ones.
base::Flags<formats::ResultLine> resultLines(base::Flags<formats::ResultLine> further);

/// A bitmap's name for the picture set chosen in "GXX", which takes the place of the X in "_X.".
struct ResolvedBitmap {
    std::string name;
    std::string firstGxxCode{};
    std::string variantLetter = "D";
};
ResolvedBitmap ResolveBitmapName(const formats::VvorSettings& settings, std::string_view bitmapName);

}  // namespace ddraw
