#include "exercises/6steer/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace steer {

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 21});
    // The mouse bits stand in both state words once the alternative is found, before its values are read: a record
    // of a fault in them holds the bits.
    runtime::noteOffer(session, formats::RunState::Mouse);
    runtime::noteOfferTaken(session, formats::RunState::Mouse);
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.courseWidth = fields.number();
    parameters.targetSwingText = fields.text();
    parameters.targetSwing = base::val(parameters.targetSwingText);
    parameters.tickSeconds = std::min(65.0, fields.number());
    const int colourLineOffset = base::toInt16(fields.number());

    if (parameters.targetTask()) {
        parameters.samplesPerTask = base::toInt16(parameters.courseWidth);
        // A task of no samples has no mean distance.
        runtime::require(parameters.samplesPerTask >= 1, "a target task needs at least one sample");
        if (parameters.has(Option::PreviewAlways)) {
            parameters.pathMode = PathMode::Always;
        } else if (parameters.has(Option::AskAlways) ||
                   (parameters.has(Option::AskIfSettingsSay) && session.has(formats::RunMode::HelpOnRequest))) {
            parameters.pathMode = PathMode::Ask;
        }
    } else {
        parameters.pointerMode = parameters.has(Option::PointerMode);
        parameters.levelMode = session.has(formats::RunMode::Adaptive) || parameters.has(Option::LevelMode);
        if (!parameters.pointerMode && parameters.tickSeconds < 0.3) {
            // Short steps would come faster than the screen can follow: half as many, twice as far.
            parameters.tickSeconds *= 2;
            parameters.driftStep = 2;
        }
    }
    session.palette.useIndexes(parameters.texts.fromEnd(colourLineOffset));
    return parameters;
}

}  // namespace steer
