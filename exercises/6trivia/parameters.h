#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "exercises/6trivia/items.h"
#include "runtime/exercise_file.h"

namespace trivia {

/// The bits of an alternative's option word.
enum class Option { ShuffleEntries = 8 };

/// What the slots of the palette are used for.
enum class Slot { Background = 0, Text = 1, Praise = 4, Error = 5, Help = 6 };

inline constexpr int mostVariants = 26;

/// One alternative of knowledge questions: its options, help, times, and the questions, which follow the alternative's
/// line or stand in a file of their own behind a line with their count.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    int helpSteps = 0;
    /// Seconds; none unless positive.
    double taskTimeLimit = 0;
    double autoPause = 0;
    int secondsPerPoint = 30;
    std::string itemFile;
    /// Every question of the source, in file order.
    std::vector<Item> items;

    /// The settings offer help and the alternative has some.
    bool helpOn = false;

    bool has(Option option) const { return options.has(option); }
};

/// Also sets the session's palette, and lowers the task count to the questions there are.
Parameters readParameters(runtime::Session& session);

/// The questions of the run's variant: the source cut into as many blocks of the task count as it holds.
std::vector<int> variantBlock(int itemCount, int taskCount, int variant);

}  // namespace trivia
