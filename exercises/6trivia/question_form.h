#pragma once

#include <functional>
#include <vector>

#include "exercises/6trivia/parameters.h"
#include "runtime/run/item_log.h"
#include "runtime/run/tally.h"

namespace trivia {

/// What the list questions of a pass came to, for the result.
struct ListCounts {
    int tasks = 0;
    int entries = 0;
};

/// Asks the questions of the block, or in a repeat pass those of the log, one a screen. The help of a reading
/// run shows the text again.
runtime::Tally playQuestions(runtime::Session& session, const Parameters& parameters, const std::vector<int>& block,
                             runtime::ItemLog& log, ListCounts& lists, std::function<void()> showText = {});

}  // namespace trivia
