#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace jigsaw {

/// The bits of an alternative's flag word.
enum class Option {
    /// F1 shows the solved picture, up to the alternative's number of views, even where the run mode offers no help.
    Help = 0,
};

/// What the slots of the palette are used for.
enum class Slot {
    Background = 0,
    Text = 1,
};

/// One alternative: the flag word, the pieces wanted, the seconds that cost a point, the time limit, the pause after
/// the feedback, the help views allowed and their seconds, where the pictures come from, a field not used and the
/// colour line.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    int pieceCount = 0;
    double timeUnit = 0;
    /// Seconds; 0 or less: none.
    double taskTimeout = 0;
    /// Seconds after the feedback until the next task comes by itself; 0 or less: the client goes on.
    double feedbackPause = 0;
    /// 0 or less: no help.
    int helpLimit = 0;
    /// Seconds; 0 or less: until the client goes back.
    double helpDuration = 0;
    /// A list file, a folder pattern with "*", or empty for a list in the exercise file.
    std::string pictureSource;
    int colourLine = 0;
    /// With an empty source: the count and the lines that follow the parameters.
    int ownCount = 0;
    std::vector<std::string> ownLines;

    bool folderMode() const { return pictureSource.find('*') != std::string::npos; }
};

Parameters readParameters(runtime::Session& session);

}  // namespace jigsaw
