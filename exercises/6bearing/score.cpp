#include "exercises/6bearing/score.h"

#include "runtime/run/ending.h"

namespace bearing {

void storeLegend(runtime::Legend& legend, const Parameters& parameters) {
    if (parameters.has(Option::ReadTask)) {
        legend.set(chanceOfGuessing, 1.0 / directionCount);
    } else {
        legend.set(stepDegrees, parameters.stepDegrees);
    }
}

}  // namespace bearing
