#pragma once

#include "exercises/6alike/forms.h"
#include "exercises/6alike/parameters.h"
#include "formats/result_records.h"

namespace runtime {
struct ResultPlan;
class Legend;
}  // namespace runtime

namespace alike {

/// The score is the mean time per task with the seconds for each error added: lower is better.
extern const runtime::ResultPlan resultPlan;

/// The text comparison's per cent right of the kinds 1 to 3, and their mean times.
inline constexpr formats::DefinedValue kind1Right = formats::value10;
inline constexpr formats::DefinedValue kind2Right = formats::value11;
inline constexpr formats::DefinedValue kind3Right = formats::value12;
inline constexpr formats::DefinedValue kind3Seconds = formats::value15;

/// The score and its halves from the tally; a half without tasks is not measured.
void storeLegend(runtime::Legend& legend, const Parameters& parameters, const Outcome& outcome, bool adaptive);

}  // namespace alike
