#include "main/runner/session.h"

#include "base/file.h"
#include "main/state/messages.h"
#include "main/state/settings.h"

namespace hub {

void endSession(Session& session) {
    ProgramState& state = session.state;
    state.series.active = false;
    RestoreRunSettings(state);
    WriteVvor(state);
    try {
        base::removeFile(state.settings.exchangeFile(formats::personFileName));
    } catch (const base::Error& error) {
        LogError(state, fileOpenError(error));
    }
    session.desktop.close();
}

}  // namespace hub
