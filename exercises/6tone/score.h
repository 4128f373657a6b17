#pragma once

#include "exercises/6tone/forms.h"
#include "formats/result_records.h"

namespace runtime {
class Legend;
}

namespace tone {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue demoSeconds = formats::value15;
inline constexpr formats::DefinedValue chanceOfGuessing = formats::value28;  ///< one over the note lines

struct RunOutline {
    bool replay = false;
    int linesRead = 0;
    double demoSeconds = 0;
};

void storeLegend(runtime::Legend& legend, const RunOutline& run, const runtime::Tally& tally);

}  // namespace tone
