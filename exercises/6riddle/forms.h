#pragma once

#include <optional>
#include <vector>

#include "exercises/6riddle/parameters.h"
#include "exercises/6riddle/rules.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace riddle {

/// Ends the run with the program's message if a word, a clue or a text is wider than the screen.
void checkLineWidths(runtime::Session& session, const Parameters& parameters, const std::vector<Entry>& entries);

/// Plays the words of session.phase: the practice word, or the entries of the variant. The tally counts the letters
/// and hits of each word.
runtime::Tally playWords(runtime::Session& session, const Parameters& parameters, const std::vector<Entry>& entries,
                         int listSkip);

/// Plays the statements of session.phase. `countsFile` is "MEIN"; the first statement of the variant has record
/// listSkip + 1. The tally's points are the estimates' deviations from the share of yes answers, in per cent.
runtime::Tally playStatements(runtime::Session& session, const Parameters& parameters,
                              const std::vector<Statement>& statements, int listSkip);

}  // namespace riddle
