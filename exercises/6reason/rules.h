#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6reason/parameters.h"

namespace reason {

inline constexpr int mostSayingLines = 10;

/// Breaks a saying into lines that `fits`. A first part that fits has a line of its own; a word too wide for any line
/// gets one to itself. More than ten lines are a fault of the file.
std::vector<std::string> wrapSaying(const std::string& firstPart, const std::string& secondPart,
                                    const std::function<bool(const std::string&)>& fits);

/// Mixes the sayings of the run among themselves; the distractors behind them keep their order.
void shuffleSayings(std::vector<Saying>& sayings, int taskCount, base::Random& random);

/// The eight choices of a saying task, from 0: its own matching text at `rightRow`, and those of later sayings
/// elsewhere. A later saying with the same matching text gives way to the stand-in texts of the exercise file.
std::vector<std::string> sayingChoices(const std::vector<Saying>& sayings, int task, int rightRow,
                                       const runtime::TextBlock& texts);

}  // namespace reason
