#include "exercises/6mimic/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace mimic {

Parameters readParameters(runtime::Session& session) {
    auto [texts, openedFields] = runtime::openExerciseFile(session, {.capacity = 21});
    // A plain reference, so that the lambdas below may capture it.
    auto& fields = openedFields;
    // Both state words have the pointer's bit once the alternative is found, before its record is read: a fault in
    // the record leaves a cancel record that names them.
    runtime::noteOffer(session, formats::RunState::Mouse);
    runtime::noteOfferTaken(session, formats::RunState::Mouse);
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    const auto whole = [&] { return base::toInt16(fields.number()); };
    const auto point = [&] {
        const double x = whole();
        return runtime::DesignPoint{x, static_cast<double>(whole())};
    };
    parameters.stepCount = whole();
    parameters.penSize = whole();
    parameters.maxRejects = std::min(9, whole());
    const int colourLineOffset = whole();
    parameters.areaWidth = whole();
    parameters.areaHeight = whole();
    parameters.model = point();
    parameters.drawing = point();
    parameters.comparison = point();
    // The option word is known once the record's first part is read; the mirror's places follow only when it asks.
    runtime::noteModeWord(session, parameters.options.word());
    if (parameters.has(Option::MirrorLeftRight)) {
        parameters.mirror = Mirror::LeftRight;
    } else if (parameters.has(Option::MirrorTopBottom)) {
        parameters.mirror = Mirror::TopBottom;
    } else if (parameters.has(Option::MirrorBoth)) {
        parameters.mirror = Mirror::Both;
    }
    if (parameters.mirror != Mirror::None) {
        const runtime::DesignPoint copy = point();
        if (copy.x > 0) parameters.copy = copy;
        parameters.solution = point();
    }
    // The figure's pen must fit into its area with room to move.
    runtime::require(parameters.penSize >= 1 && parameters.areaWidth > parameters.penSize + 1 &&
                         parameters.areaHeight > parameters.penSize + 1,
                     "the areas must be larger than the pen");
    const bool asked = (parameters.has(Option::AskIfSettingsSay) && session.has(formats::RunMode::HelpOnRequest)) ||
                       parameters.has(Option::AskAlways);
    parameters.askPicture = asked && parameters.maxRejects >= 1;
    session.palette.useIndexes(parameters.texts.fromEnd(colourLineOffset));
    return parameters;
}

}  // namespace mimic
