// The feedback sounds of all exercises. They are heard hundreds of times a session, also by people who startle easily:
// all are short, soft at the start and of like loudness, and a mistake sounds lower rather than harsher.

#include <initializer_list>

#include "databuild/generator.h"
#include "databuild/sound.h"

namespace databuild {
namespace {

constexpr double g3 = 196.00, c4 = 261.63, e4 = 329.63, a4 = 440.00;
constexpr double c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.50;

/// The notes are struck one after the other, `step` seconds apart, and each rings for `length`.
Sound melody(std::initializer_list<double> notes, double step, double length) {
    Sound sound;
    double start = 0;
    for (const double note : notes) {
        sound.mix(chime(note, length), start);
        start += step;
    }
    return sound.normalise(0.45);
}

}  // namespace

void generate(Output& output) {
    writeSound(output, "wav/all/tusch.wav", melody({c5, e5, g5, c6}, 0.075, 0.5));
    writeSound(output, "wav/all/warn.wav", melody({e4, c4}, 0.16, 0.4));
    writeSound(output, "wav/all/bang1.wav", melody({g3, g3 * 1.5}, 0, 0.35));
    writeSound(output, "wav/all/Prompt.wav", melody({a4, e5}, 0.09, 0.3));
    // Short forms, for tasks whose items follow each other within a second.
    writeSound(output, "wav/all/tuschk.wav", melody({c5, g5}, 0.05, 0.2));
    writeSound(output, "wav/all/warnk.wav", melody({e4, c4}, 0.06, 0.15));
}

}  // namespace databuild
