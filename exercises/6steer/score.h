#pragma once

#include "exercises/6steer/forms.h"
#include "exercises/6steer/parameters.h"
#include "formats/result_records.h"

namespace runtime {
struct Session;
struct RunFacts;
class Legend;
}  // namespace runtime

/// What the results of a run of the raft or of the target hold.
namespace steer {

inline constexpr formats::DefinedValue courseWidth = formats::value10;
inline constexpr formats::DefinedValue secondsPerStep = formats::value15;

/// The lists, result definition and feedback of the alternative.
runtime::RunFacts runFacts(const runtime::Session& session, const Parameters& parameters);

/// The raft: progress in per cent and seconds, of the run and of its halves.
void storeRaft(runtime::Legend& legend, const Parameters& parameters, const RaftOutcome& outcome);
/// The target: the mean distance of a sample, of the run and of its halves, and the previews of the path.
void storeTarget(runtime::Legend& legend, const Parameters& parameters, const TargetOutcome& outcome);

}  // namespace steer
