#pragma once

#include <string>

#include "runtime/run/session.h"

/// The time between memorising and recall.
namespace runtime {

enum class PauseKind {
    /// The screen is full of the text, which vanishes cell by cell.
    WordField,
    Countdown,
    Spiral,
    /// Small sums, which keep the client from rehearsing.
    Sums,
};

struct Pause {
    PauseKind kind = PauseKind::WordField;
    double seconds = 0;
    /// Shown during every kind but the sums.
    std::string text;
    /// Shown for a second after the sums.
    std::string closingText;
    platform::Colour ink;
};

/// Returns when the pause is over, with the number of sums that were answered rightly.
int showPause(Session& session, const Pause& pause);

/// A task of the pause: its text up to the equals sign, and the result.
struct PauseSum {
    std::string text;
    int result = 0;
};

/// Adds or subtracts numbers from 2 to 60, or multiplies numbers from 2 to 12.
PauseSum NextRech(base::Random& random);

}  // namespace runtime
