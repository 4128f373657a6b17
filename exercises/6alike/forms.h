#pragma once

#include <array>

#include "exercises/6alike/parameters.h"
#include "runtime/run/tally.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace alike {

/// What the text comparison counts for each of its three kinds of item.
struct KindCounts {
    int shown = 0;
    int right = 0;
    double seconds = 0;
};

/// What a phase came to, beside its tally.
struct Outcome {
    runtime::Tally tally{0};
    /// The level reached, with level adaptation.
    int level = 3;
    std::array<KindCounts, 3> kinds{};
};

Outcome playFigures(runtime::Session& session, const Parameters& parameters);
Outcome playTexts(runtime::Session& session, const Parameters& parameters);

}  // namespace alike
