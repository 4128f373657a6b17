// The sound of a caught object: a short bright double chime, softer than the success sound, as it can come every
// second or two.

#include "databuild/generator.h"
#include "databuild/sound.h"

namespace databuild {

void generate(Output& output) {
    constexpr double a5 = 880.00, e6 = 1318.51;
    Sound sound = chime(a5, 0.18);
    sound.mix(chime(e6, 0.14), 0.05).normalise(0.35);
    writeSound(output, "wav/all/ufos2.wav", sound);
}

}  // namespace databuild
