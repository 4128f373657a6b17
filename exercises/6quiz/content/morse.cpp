// The two signals of Morse code: a short and a long tone of one pitch, each ending well before the next signal.

#include "databuild/generator.h"
#include "databuild/sound.h"

namespace databuild {

void generate(Output& output) {
    constexpr double hertz = 700;
    writeSound(output, "wav/all/morsk.wav", tone(hertz, 0.15));
    writeSound(output, "wav/all/morsl.wav", tone(hertz, 0.45));
}

}  // namespace databuild
