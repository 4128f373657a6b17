#pragma once

#include <array>
#include <optional>

#include "exercises/6alike/parameters.h"
#include "runtime/palette.h"
#include "runtime/tally.h"
#include "vector/vec_file.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace alike {

/// What the text comparison counts for each of its three kinds of item.
struct KindCounts {
    int shown = 0;
    int right = 0;
    double seconds = 0;
};

/// What a phase came to, beside its tally.
struct Outcome {
    runtime::Tally tally{0};
    /// The level reached, with level adaptation.
    int level = 3;
    std::array<KindCounts, 3> kinds{};
};

Outcome playFigures(runtime::Session& session, const Parameters& parameters);
Outcome playTexts(runtime::Session& session, const Parameters& parameters);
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
