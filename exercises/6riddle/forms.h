#pragma once

#include <optional>
#include <vector>

#include "exercises/6riddle/parameters.h"
#include "exercises/6riddle/rules.h"
#include "runtime/session.h"

namespace riddle {

/// What the scored words of a run came to.
struct WordOutcome {
    RunSums all;
    /// The sums at the end of the first half, if the run has one.
    std::optional<RunSums> firstHalf;
};

/// Ends the run with the program's message if a word, a clue or a text is wider than the screen.
void checkLineWidths(runtime::Session& session, const Parameters& parameters, const std::vector<Entry>& entries);

/// Plays the words of session.phase: the practice word, or the entries of the variant.
WordOutcome playWords(runtime::Session& session, const Parameters& parameters, const std::vector<Entry>& entries,
                      int listSkip);

/// What the counted statements of a run came to.
struct OpinionOutcome {
    double deviationSum = 0;
    double seconds = 0;
    /// The mean deviation after the last statement of the first half, and its seconds; the second half's deviation.
    std::optional<double> firstHalfMean;
    double firstHalfSeconds = 0;
    double secondHalfDeviation = 0;
};

/// Plays the statements of session.phase. `countsFile` is "MEIN"; the first statement of the variant has record
/// listSkip + 1.
OpinionOutcome playStatements(runtime::Session& session, const Parameters& parameters,
                              const std::vector<Statement>& statements, int listSkip);

}  // namespace riddle
