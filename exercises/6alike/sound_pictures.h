#pragma once

#include <optional>

#include "exercises/6alike/forms.h"
#include "exercises/6alike/parameters.h"
#include "runtime/run/palette.h"
#include "vector/vec_file.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace alike {

/// The sound comparison's picture file, if it has one, and the colours that its pictures are drawn in.
struct SoundPictures {
    std::optional<vec::VecFile> file;
    runtime::Palette colours;
};
/// Loads them as the run is read, before the start form: a missing file ends the run there.
SoundPictures loadSoundPictures(runtime::Session& session, const Parameters& parameters);

/// The form takes its colours from `formColours`, the pictures theirs from the picture file.
Outcome playSounds(runtime::Session& session, const Parameters& parameters, const runtime::Palette& formColours,
                   const SoundPictures& pictures);

}  // namespace alike
