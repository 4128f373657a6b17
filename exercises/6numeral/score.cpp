#include "exercises/6numeral/score.h"

#include "runtime/session.h"

namespace numeral {

runtime::RunFacts runFacts(const Parameters& parameters) {
    runtime::RunFacts facts{.modeWord = parameters.modes.word(),
                            .adaptive = parameters.adaptive,
                            .helpText = true,
                            .secondsPerPoint = parameters.timeDivisor};
    facts.offered.set(formats::RunState::Help, parameters.helpAllowed);
    return facts;
}

}  // namespace numeral
