#include "exercises/6tour/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"

namespace tour {
namespace {

constexpr runtime::TextBlockLayout textLayout{.capacity = 12, .secondStarLine = true};

/// The colour table's entries for the slots 0 to 15.
constexpr std::string_view colourEntries = "8,7,1,8,7,8,5,63,62,0,7,0,5,0,0,0";

}  // namespace

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, textLayout);
    Parameters p{.texts = std::move(texts), .mode = runtime::readOptions<Mode>(fields)};
    p.columns = base::toInt16(fields.number());
    p.diagonals = base::toInt16(fields.number());
    p.streetWidth = base::toInt16(fields.number());
    p.mapHeightMax = std::min(456, base::toInt16(fields.number()));
    p.puckRadius = base::toInt16(fields.number());
    p.routeLength = base::toInt16(fields.number());
    p.showStep = base::toInt16(fields.number());
    p.showDelay = fields.number();
    p.replayPause = fields.number();
    runtime::require(p.puckRadius >= 1 && p.puckRadius <= 20, "the puck needs a radius of 1 to 20");
    runtime::require(p.streetWidth >= 0 && p.streetWidth <= 60, "a street is 0 to 60 wide");
    runtime::require(p.showDelay >= 0 && p.showDelay <= 5 && p.replayPause >= 0 && p.replayPause <= 10,
                     "the seconds of the demonstration and the replays are out of range");
    session.palette.useIndexes(colourEntries);
    return p;
}

}  // namespace tour
