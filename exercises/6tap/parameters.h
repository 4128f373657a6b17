#pragma once

#include <string>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace tap {

/// The bits of an alternative's flag word.
enum class Option {
    Shuffle = 5,
    /// Up to 200 items from the start of the list, rather than a block of the task count.
    WholeList = 6,
    Variants = 7,
    /// Items are chosen by a level that follows the answers, if the run adapts or the next bit is set.
    LevelMode = 12,
    LevelModeAlways = 13,
};

/// The texts of the exercise file's header.
enum class Text {
    OfferQuestion = 2,
    DemoTitle = 3,
    DemoEnd = 4,
};

/// What the slots of the palette are used for.
enum class Slot {
    Background = 0,
    /// Labels, and the outer lines of a frame or mark.
    Ink = 1,
    /// The inner lines of a frame or mark.
    Mark = 2,
};

/// A demonstration picture stays at most this long, in seconds.
inline constexpr double longestDemoInterval = 65;

/// One alternative: the flag word, the seconds of a demonstration picture, the time limit of a task, a field not used,
/// the picture list, the lines skipped at its start, the last line read, a field not used, and the colour line.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    double demoInterval = 0;
    /// Seconds; a limit only above 1.
    double taskTimeLimit = 0;
    std::string listFile;
    /// Negative: a random number of lines below its size.
    int startOffset = 0;
    /// 0 or less: none.
    int lastLine = 0;
    int colourLine = 0;

    bool has(Option option) const { return options.has(option); }
    bool timeLimited() const { return taskTimeLimit > 1; }
};

Parameters readParameters(runtime::Session& session);

}  // namespace tap
