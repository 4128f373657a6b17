#include "runtime/phases.h"

#include "formats/variant_file.h"
#include "runtime/notices.h"
#include "runtime/profile.h"
#include "runtime/record.h"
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

void startBlock(Session& session, int variant) {
    startMainPhase(session);
    record(session).general.variantLetter = formats::variantLetter(variant);
}

}  // namespace runtime
