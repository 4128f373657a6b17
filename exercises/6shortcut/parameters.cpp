#include "exercises/6shortcut/parameters.h"

#include <algorithm>

#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "formats/vvor.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"

namespace shortcut {
namespace {

// The first field of the block is a heading that no screen shows.
constexpr runtime::TextBlockLayout textLayout{.capacity = 20, .skippedFields = 1, .firstIndex = 1};

struct Rgb {
    Slot slot;
    platform::Colour colour;
};

// Colours one apart (roads and crossings, the driven route and its crossings) look alike but are told apart when the
// screen is read back.
constexpr Rgb colours[] = {
    {Slot::Background, {88, 116, 88}},  {Slot::Text, {252, 252, 252}},         {Slot::Strip, {48, 64, 48}},
    {Slot::Road, {192, 192, 40}},       {Slot::Crossing, {192, 192, 41}},      {Slot::GoalReached, {200, 160, 160}},
    {Slot::DrivenRoute, {244, 112, 0}}, {Slot::DrivenCrossing, {244, 112, 1}}, {Slot::BestTour, {80, 244, 152}},
    {Slot::DrivenArrow, {252, 196, 0}}, {Slot::BestArrow, {72, 160, 72}},      {Slot::Cursor, {255, 255, 255}},
    {Slot::CursorEdge, {0, 0, 0}},
};

}  // namespace

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, textLayout);
    Parameters parameters{.texts = std::move(texts), .mode = runtime::readOptions<Mode>(fields)};
    parameters.goalCount = std::min(8, base::toInt16(fields.number()));
    runtime::require(parameters.goalCount >= 2, "a task needs at least a start and an end");
    fields.skipFields(7);
    parameters.replayPause = std::clamp(fields.number(), 0.0, 10.0);
    parameters.networkPath = session.file(formats::Path::VectorPictures, base::trim(fields.text()));
    // Round trips need a goal between the start and the end.
    if (parameters.goalCount < 4) parameters.mode.set(Mode::RoundTrips, false);

    for (const Rgb& entry : colours) session.palette.set(entry.slot, entry.colour);
    return parameters;
}

void readNetworkFile(runtime::Session& session, Parameters& parameters) {
    runtime::checkFile(session, parameters.networkPath);
    parameters.networkText = base::readText(parameters.networkPath, session.codePage());
    parameters.networkCount = networkCount(parameters.networkText);
}

}  // namespace shortcut
