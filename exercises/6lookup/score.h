#pragma once

#include "exercises/6lookup/lookup_form.h"
#include "exercises/6lookup/parameters.h"
#include "formats/result_records.h"

namespace runtime {
struct Ending;
struct RunFacts;
}  // namespace runtime

namespace lookup {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue firstHalfTasks = formats::value10;
inline constexpr formats::DefinedValue secondHalfTasks = formats::value11;
inline constexpr formats::DefinedValue runSeconds = formats::value28;

runtime::RunFacts runFacts(const Parameters& parameters);

runtime::Ending ending(const Parameters& parameters, const Outcome& outcome);

}  // namespace lookup
