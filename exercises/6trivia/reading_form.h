#pragma once

#include "exercises/6trivia/parameters.h"

namespace trivia {

/// Shows the reading text until the client closes it, or until the reading time that began at `readingStart` (on the
/// monotonic clock) has run out.
void showReadingText(runtime::Session& session, const Parameters& parameters, double readingStart);

}  // namespace trivia
