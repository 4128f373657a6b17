#include "runtime/phases.h"

#include "runtime/notices.h"
#include "runtime/profile.h"
#include "runtime/results.h"

namespace runtime {

void endPractice(Session& session) {
    showNotice(session, session.texts.practiceEndText, session.profile.practiceEnd);
    startMainPhase(session);
}

void startMainPhase(Session& session) {
    clearTasks(session);
    session.phase = {.taskCount = session.commandLine.taskCount};
}

}  // namespace runtime
