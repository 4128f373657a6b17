#pragma once

#include "exercises/6hue/selection.h"
#include "runtime/session.h"
#include "runtime/tally.h"

namespace hue {

/// Plays one block of colour selection tasks.
runtime::Tally playSelectionBlock(runtime::Session& session, const Alternative& alternative, SelectionRules& rules,
                                  Subtype subtype);

/// Plays the colour change memory tasks.
runtime::Tally playMemory(runtime::Session& session, const Alternative& alternative,
                          const MemoryParameters& parameters);

/// The colours of the run and their words, before a block.
void showSelectionDemo(runtime::Session& session, const Alternative& alternative,
                       const SelectionParameters& parameters);

/// The screen between two blocks, for a few seconds.
void showBetweenBlocks(runtime::Session& session, const Alternative& alternative);

}  // namespace hue
