#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercises/6quiz/parameters.h"
#include "exercises/6quiz/rules.h"
#include "runtime/run/item_log.h"
#include "runtime/run/tally.h"

namespace quiz {

/// What one pass asks and what it came to beyond the tally.
struct Pass {
    const Parameters& parameters;
    /// The questions as the run asks them: swapped or multiplied after an offer.
    const std::vector<Question>& questions;
    /// Questions that went wrong are logged, for the repeat.
    runtime::ItemLog* log = nullptr;
    Scoring scoring = Scoring::Percent;
    bool helpOn = false;
    /// The code digit of each question, when the level walks.
    std::string levelDigits;

    // What the pass came to.
    PassScore score{Scoring::Percent, 0};
    int helpPresses = 0;
    int level = 0;
    int logged = 0;
};

runtime::Tally playPass(runtime::Session& session, Pass& pass);

/// The whole list for study, page by page. Returns the seconds it was shown. A run that only shows it counts its
/// seconds from `runStart` when it is cancelled.
double showStudyList(runtime::Session& session, const Parameters& parameters, const std::vector<Question>& questions,
                     bool swapped, double runStart);

/// The record of a run that only showed its study list, with the seconds since it started.
void writeStudyOnlyResult(runtime::Session& session, double runStart);

}  // namespace quiz
