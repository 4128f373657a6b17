#pragma once

#include <string>

#include "base/flags.h"
#include "exercises/6lookup/directory.h"
#include "exercises/6lookup/evaluation.h"
#include "runtime/run/session.h"
#include "runtime/run/text_block.h"

namespace lookup {

/// The bits of an alternative's option word.
enum class Option {
    /// The request is heard, not read.
    Spoken = 0,
    /// A button, and F1, play the request again.
    Again = 1,
    /// The list's lines begin without a blank.
    NoIndent = 2,
};

/// The texts of the exercise file, from 1.
enum class Text {
    ListHeading = 3,
    RequestHeading = 4,
    /// "/" stands for the seconds the run lasts.
    Duration = 5,
    AgainCaption = 6,
};

/// An answer time or a pause may last at most this long.
inline constexpr double longestLimit = 60;

struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    /// Seconds that each wrong answer adds to the penalised mean times.
    int errorPenalty = 0;
    /// Seconds for an answer; the longest pause between tasks.
    double answerSeconds = 0;
    double pauseSeconds = 0;
    std::string listFile;
    int paletteOffset = 0;
    Directory directory;
    RunLength length;
    bool mousePresent = false;

    bool has(Option option) const { return options.has(option); }
    const std::string& text(Text index) const { return texts[index]; }
};

/// Reads the alternative from the exercise file.
Parameters readParameters(runtime::Session& session);
/// Reads the alternative's directory, and sets the session's palette.
void readDirectory(runtime::Session& session, Parameters& parameters);

/// The message for an answer time or pause above 60 seconds, or nothing.
std::optional<std::string> limitFault(const Parameters& parameters);

}  // namespace lookup
