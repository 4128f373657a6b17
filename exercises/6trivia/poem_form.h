#pragma once

#include <vector>

#include "exercises/6trivia/parameters.h"
#include "exercises/6trivia/question_form.h"
#include "runtime/run/item_log.h"
#include "runtime/run/tally.h"

namespace trivia {

/// Shows the poems of the block, or in a repeat pass those of the log, each with its question and choices.
runtime::Tally playPoems(runtime::Session& session, const Parameters& parameters, const std::vector<int>& block,
                         runtime::ItemLog& log, ListCounts& lists);

}  // namespace trivia
