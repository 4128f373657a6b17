#pragma once

#include "exercises/6bills/notes.h"
#include "exercises/6bills/parameters.h"
#include "runtime/run/tally.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace bills {

/// How far a typed total was off.
inline constexpr runtime::Counter deviation{"deviation"};

/// What a run comes to beyond its tally.
struct RunSums {
    /// The largest total shown.
    long largestSum = 0;
};

/// Plays the tasks of the phase: notes appear one after another, then the client types their total or judges a
/// shown amount.
runtime::Tally playBills(runtime::Session& session, const Parameters& parameters, Notes& notes, RunSums& sums);

}  // namespace bills
