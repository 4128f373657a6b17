#pragma once

#include "exercises/6saucer/rules.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace saucer {

/// Flies the objects of session.phase until the client goes on from the closing screen: after a practice its notice,
/// after the counted tasks the means of the run.
void playFlights(runtime::Session& session, const Parameters& parameters, Rules& rules);

}  // namespace saucer
