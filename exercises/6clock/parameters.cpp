#include "exercises/6clock/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"

namespace clocks {
namespace {

constexpr runtime::TextBlockLayout textLayout{.capacity = 21};

}  // namespace

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, textLayout);
    Parameters p{.texts = std::move(texts), .modes = runtime::readOptions<Mode>(fields)};
    p.startLevel = base::toInt16(fields.number());
    p.maxLevel = base::toInt16(fields.number());
    p.feedbackLevel = base::toInt16(fields.number());
    p.startPosition = base::toInt16(fields.number());
    p.rangeLow = base::toInt16(fields.number());
    p.rangeHigh = base::toInt16(fields.number());
    p.timeStep = base::toInt16(fields.number());
    p.tolerance = base::toInt16(fields.number());
    fields.number();  // read, but says nothing
    const int colourLineOffset = base::toInt16(fields.number());
    // Every target is made a multiple of the step, which a step of 0 would never reach.
    runtime::require(p.timeStep != 0, "the time step must not be 0");

    p.rangeHigh = p.rangeHigh - p.rangeLow - p.timeStep;
    p.rangeLow = p.rangeLow + p.timeStep;
    p.helpAllowed = session.has(formats::RunMode::HelpOnRequest);
    p.judged = session.has(formats::RunMode::Adaptive);
    p.digitalBoxRight = std::min(638, 529 + 8 * static_cast<int>(p.texts[Text::TimePattern].size()));
    session.palette.useIndexes(p.texts.fromEnd(colourLineOffset));
    return p;
}

}  // namespace clocks
