#pragma once

#include <optional>

#include "exercises/6tone/parameters.h"
#include "runtime/session.h"

namespace tone {

/// What the tasks of a run came to, as the result reports it.
struct Outcome {
    double totalSeconds = 0;
    int right = 0;
    int errorSum = 0;
    /// Of the tasks after the first half.
    int secondHalfErrorSum = 0;
    int replays = 0;
    /// Set at the last task of the first half.
    std::optional<double> firstHalfMeanError;
    std::optional<double> firstHalfMeanSeconds;
    double firstHalfSeconds = 0;
    std::optional<int> firstHalfWrong;
};

/// Plays the scale row by row, each note after the reference, until its end or Esc. Returns its seconds.
double playDemonstration(runtime::Session& session, const Parameters& parameters, const Offers& offers);

Outcome playTasks(runtime::Session& session, const Parameters& parameters, const Offers& offers);

}  // namespace tone
