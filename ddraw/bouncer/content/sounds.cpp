#include "databuild/generator.h"
#include "databuild/sound.h"

void databuild::generate(Output& output) {
    // A new ball, a bounce, a miss, and a ball brought to rest.
    writeSound(output, "wav/all/Ball1.wav", chime(659, 0.25, 0.3));
    writeSound(output, "wav/all/Ball2.wav", chime(330, 0.09));
    writeSound(output, "wav/all/Ball3.wav", chime(247, 0.25).mix(chime(185, 0.4), 0.14).normalise(0.4));
    writeSound(output, "wav/all/Ball4.wav", chime(523, 0.3).mix(chime(784, 0.5), 0.12).normalise(0.4));
}
