#pragma once

#include "runtime/session.h"

namespace runtime {

/// Shows the end-of-practice screen, then sets the session before the first counted task.
void endPractice(Session& session);

/// Forgets the practice and sets the session before the first counted task.
void startMainPhase(Session& session);

/// Calls `play` for the practice, if the client has accepted one, and then for the counted tasks, whose outcome it
/// returns. Let `play` make its own rules and form, and nothing of the practice can get into the result.
template <class Play>
auto runPhases(Session& session, Play play) {
    if (session.phase.practice) {
        play();
        endPractice(session);
    }
    return play();
}

}  // namespace runtime
