#pragma once

#include <string>
#include <vector>

#include "exercises/6jumble/parameters.h"
#include "exercises/6jumble/score.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

/// Each of these plays the tasks of the session's phase.
namespace jumble {

/// The client rebuilds a field of code-page characters by window, character and colour keys.
runtime::Tally playField(runtime::Session& session, const Parameters& parameters, Counts& counts);

/// The client stops and steps a changing letter until it matches a reference letter.
runtime::Tally playSingle(runtime::Session& session, const Parameters& parameters, Counts& counts);

/// One entry of the list: its lines in the right order, and its line in the list file.
struct Entry {
    std::vector<std::string> lines;
    int lineNo = 0;
};

/// The client clicks the scattered lines of a text into their order.
runtime::Tally playText(runtime::Session& session, const Parameters& parameters, const std::vector<Entry>& entries);

}  // namespace jumble
