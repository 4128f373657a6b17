#pragma once

#include <vector>

#include "exercises/6jigsaw/parameters.h"
#include "exercises/6jigsaw/puzzle.h"
#include "runtime/run/tally.h"

namespace jigsaw {

/// What the puzzles of a run are made from.
struct Material {
    const Parameters& parameters;
    /// The counted run's pictures first, then the practice's; in folder mode all of the folder.
    const std::vector<Picture>& pictures;
    /// The counted run's task count.
    int countedTasks = 0;
    bool helpAllowed = false;
};

/// Plays the puzzles of session.phase and returns what they came to.
runtime::Tally playPuzzles(runtime::Session& session, const Material& material);

}  // namespace jigsaw
