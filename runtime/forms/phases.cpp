#include "runtime/forms/phases.h"

#include "formats/variant_file.h"
#include "runtime/forms/notices.h"
#include "runtime/run/profile.h"
#include "runtime/run/record.h"
#include "runtime/run/results.h"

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
