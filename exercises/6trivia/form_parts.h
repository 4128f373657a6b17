#pragma once

#include <optional>
#include <vector>

#include "base/error.h"
#include "base/field_reader.h"
#include "exercises/6trivia/parameters.h"
#include "runtime/form/exercise_form.h"
#include "runtime/parts/countdown.h"
#include "runtime/run/item_log.h"
#include "runtime/run/session.h"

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

/// The seconds left show once about 30 per cent of the limit has passed.
inline runtime::CountdownRule countdownRule() {
    return {.hiddenPart = 0.3, .end = runtime::CountdownRule::End::AtTick, .earlyBy = 0};
}

/// The line of the seconds left, `top` design pixels down.
inline platform::Look timeLeftLook(const runtime::ExerciseForm& form, int top) {
    return form.scaled({.bounds = {220, top, 200, 25},
                        .text = form.session().texts.secondsLeftText,
                        .font = {.pointSize = 12},
                        .textColour = form.colour(Slot::Text),
                        .align = platform::Alignment::Centre});
}

/// The line that asks the client to wait during the pause after an answer; it starts out hidden.
inline platform::Look pleaseWaitLook(const runtime::ExerciseForm& form) {
    return form.scaled({.bounds = {220, 450, 200, 25},
                        .text = form.session().texts.waitText,
                        .font = {.pointSize = 12},
                        .textColour = form.colour(Slot::Text),
                        .align = platform::Alignment::Centre,
                        .visible = false});
}

}  // namespace trivia
