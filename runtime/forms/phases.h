#pragma once

#include "runtime/run/session.h"

namespace runtime {

/// Shows the end-of-practice screen, then sets the session before the first counted task.
void endPractice(Session& session);

/// Forgets the practice and sets the session before the first counted task.
void startMainPhase(Session& session);

/// For an exercise whose counted tasks come in blocks with a result each: clears the lists, sets the session before
/// the first task of the block and names it by the letter of `variant` (value 18), from 1 for "A".
void startBlock(Session& session, int variant);

/// How the client learns that the practice is over.
enum class PracticeEnd {
    /// A notice says so before the counted tasks.
    Notice,
    /// The last screen of the practice has said so itself; the counted tasks follow at once.
    OwnScreen,
};

/// Calls `play` for the practice, if the client has accepted one, and then for the counted tasks, whose outcome it
/// returns. Let `play` make its own rules and form, and nothing of the practice can get into the result.
template <class Play>
auto runPhases(Session& session, Play play, PracticeEnd end = PracticeEnd::Notice) {
    if (session.phase.practice) {
        play();
        end == PracticeEnd::Notice ? endPractice(session) : startMainPhase(session);
    }
    return play();
}

}  // namespace runtime
