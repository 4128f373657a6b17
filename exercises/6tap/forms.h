#pragma once

#include <vector>

#include "exercises/6tap/parameters.h"
#include "exercises/6tap/picture_list.h"
#include "runtime/run/tally.h"

/// The screens. Each function returns when its form has closed.
namespace tap {

/// Shows every item of the block with its target framed, one after the other. Returns the seconds it took.
double showDemonstration(runtime::Session& session, const Parameters& parameters,
                         const std::vector<ListEntry>& entries);

/// What one round came to.
struct Round {
    runtime::Tally tally;
    /// The entries answered wrongly, in the order in which they were missed.
    std::vector<int> missed;
};

/// Plays the tasks of session.phase: those of `order` (indexes into the entries), or in a counted round with a level
/// picker those that it chooses.
Round playRound(runtime::Session& session, const Parameters& parameters, const std::vector<ListEntry>& entries,
                const std::vector<int>& order, LevelPicker* picker);

}  // namespace tap
