#pragma once

#include "exercises/6atlas/lesson.h"
#include "runtime/run/session.h"

/// The screens. Each function returns when its form has closed.
namespace atlas {

/// What the start form shows besides the instruction.
struct StartOffer {
    bool practice = false;
    double offerSeconds = 0;
    bool helpAllowed = false;
};

/// Shows the instruction, lets the client choose a map variant and answers the offer of free practice. Sets the
/// lesson's map and list files. Returns whether the practice was accepted.
bool showStart(runtime::Session& session, Lesson& lesson, const StartOffer& offer);

/// Walks through the places of the map for at most `limit` seconds (none for 0). Returns the seconds spent.
double showPlaces(runtime::Session& session, Lesson& lesson, double limit);

/// How the task passes are run and scored.
struct PassSetup {
    bool helpAllowed = false;
    /// Seconds of free practice; negative when none was offered.
    double demoSeconds = -99999;
    /// The seconds that the offer of free practice gave, where it was made.
    std::optional<double> offerSeconds = {};
};

/// Values of the legend beside the score's.
inline constexpr formats::DefinedValue mapKind = formats::value12;
inline constexpr formats::DefinedValue practiceSeconds = formats::value15;
inline constexpr formats::DefinedValue offeredSeconds = formats::value28;

/// The first pass over the places and, if the client wants them, the passes over the places missed. Writes the
/// result after the first.
void playPasses(runtime::Session& session, Lesson& lesson, const PassSetup& setup);

}  // namespace atlas
