#include "main/state/program_state.h"

#include "main/state/languages.h"
#include "platform/clock.h"

namespace hub {

std::string ProgramState::exerciseName(int exercise) const {
    return exercise >= 0 && exercise < std::ssize(exerciseNames) ? exerciseNames[exercise] : "";
}

int ProgramState::languageIndex() const {
    return hub::languageIndex(settings.languageCode);
}

int ProgramState::signedAlternativeCode() const {
    return run.general.stateWord2.has(formats::RunState::Adaptive) ? -alternative.code : alternative.code;
}

base::DateTime currentTime() {
    return base::DateTime::from(platform::localTime());
}

}  // namespace hub
