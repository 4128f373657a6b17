#pragma once

#include <string_view>

#include "exercises/6gallery/parameters.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace gallery {

/// The palette slots in which the forms write. They differ with the kind of item.
struct Slots {
    /// Frames, lists and whatever else is drawn.
    int ink = 15;
    /// Feedback and messages.
    int caption = 15;
    int counter = 1;
    /// The columns of an orbit picture take turns in this many slots from 1 on.
    int orbitColours = 1;
};

/// Fills the session's palette. `header` is the first line of the item or picture file.
Slots setUpColours(runtime::Session& session, const Parameters& parameters, const runtime::TextBlock& texts,
                   std::string_view header);

}  // namespace gallery
