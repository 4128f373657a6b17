#pragma once

#include "exercises/6chain/parameters.h"
#include "exercises/6chain/run_count.h"
#include "formats/result_records.h"

namespace runtime {
struct RunFacts;
class Legend;
}  // namespace runtime

/// The result of a run: the per cent of items without error, over the run and its halves.
namespace chain {

inline constexpr formats::DefinedValue itemCount = formats::value10;
inline constexpr formats::DefinedValue inputSeconds = formats::value15;

/// The option word, the feedback that the run gives, the mouse and the adaptation.
runtime::RunFacts runFacts(const Parameters& parameters, bool adaptive, bool mouse);

void storeLegend(runtime::Legend& legend, const Parameters& parameters, const RunCount& count);

}  // namespace chain
