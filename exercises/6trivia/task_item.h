#pragma once

#include <optional>
#include <vector>

#include "base/error.h"
#include "base/field_reader.h"
#include "runtime/item_log.h"
#include "runtime/session.h"

namespace trivia {

/// The item of the phase's task: a repeat pass reads it from the log of the pass before, in the order it was shown,
/// and has none once that log has run out; any other pass takes the block's entry.
template <class Item, class Read>
std::optional<Item> taskItem(const runtime::Phase& phase, runtime::ItemLog& log, const std::vector<Item>& items,
                             const std::vector<int>& block, Read read) {
    if (phase.repeatPass > 0) {
        if (log.earlier().atEnd()) return std::nullopt;
        return read(log.earlier());
    }
    return base::at(items, block.at(phase.taskNo - 1));
}

}  // namespace trivia
