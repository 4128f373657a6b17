#pragma once

#include "formats/result_records.h"

namespace ddraw {

/// A score in the precision of the result file. Of nothing there is no percentage: it counts as not measured.
inline float percentage(int part, int whole) {
    return whole > 0 ? static_cast<float>(100.0 * part / whole) : formats::notMeasured;
}

}  // namespace ddraw
