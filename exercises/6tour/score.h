#pragma once

#include <optional>

#include "runtime/run/tally.h"

namespace runtime {
class Legend;
}

namespace tour {

/// The segments of the shown routes; the tally counts the matched ones as right and the missed ones as wrong.
inline constexpr runtime::Counter segments{"segments"};

/// What the counted tasks of a run come to, and how the map was at the end.
struct Outcome {
    runtime::Tally tally{0};
    /// Of the last grid.
    int crossings = 0;
    std::optional<int> level;
};

inline constexpr formats::DefinedValue halfMatches = formats::value10;
inline constexpr formats::DefinedValue crossings = formats::value11;

/// The per cent of matched segments of the run and of its halves, and the seconds per segment of the halves.
void storeLegend(runtime::Legend& legend, const Outcome& outcome);

}  // namespace tour
