#pragma once

#include <string>
#include <vector>

#include "exercises/6chain/parameters.h"
#include "exercises/6chain/run_count.h"
#include "exercises/6chain/sequence.h"
#include "runtime/run/session.h"

/// The screens of the sequences.
namespace chain {

/// Shows the items of the sequence one after another until the phase's targets are counted, and returns the count.
/// A practice clears the target of one position from 10 to 30 for its length.
RunCount playSequence(runtime::Session& session, const Parameters& parameters, Sequence& sequence, LampWalk& lamps);

/// The practice's six result lines and the closing text, until the client continues.
void showPracticeEnd(runtime::Session& session, const std::vector<std::string>& lines);

}  // namespace chain
