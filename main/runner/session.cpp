#include "main/runner/session.h"

#include "base/file.h"
#include "main/state/messages.h"
#include "main/state/settings.h"
#include "main/state/told_marks.h"

namespace hub {

void endSession(Session& session) {
    ProgramState& state = session.state;
    state.series.active = false;
    RestoreRunSettings(state);
    WriteVvor(state);
    // What the user was told waits, and whose file could not say so then, is said to be stored at the next start.
    writeKeptToldMarks(state);
    try {
        base::removeFile(state.settings.exchangeFile(formats::personFileName));
    } catch (const base::Error& error) {
        LogError(state, fileOpenError(error));
    }
    session.desktop.close();
}

}  // namespace hub
