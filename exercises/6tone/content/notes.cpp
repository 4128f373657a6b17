// The notes of the scales: C and the twelve semitones above it, each a second long and tuned exactly, with A at
// 440 Hz. The reference C has a fixed name; the others are named in the note lines of the exercise file.

#include <array>
#include <cmath>
#include <string>

#include "databuild/generator.h"
#include "databuild/sound.h"

namespace databuild {

void generate(Output& output) {
    constexpr std::array names{"o1C", "o1Cis", "o1D", "o1Dis", "o1E", "o1F", "o1Fis",
                               "o1G", "o1Gis", "o1A", "o1Ais", "o1H", "o2C"};
    constexpr double a4 = 440;
    constexpr int semitonesFromA4ToC4 = -9;
    constexpr double seconds = 1;
    for (int step = 0; step < static_cast<int>(names.size()); ++step) {
        const double hertz = a4 * std::pow(2.0, (step + semitonesFromA4ToC4) / 12.0);
        writeSound(output, std::string("wav/all/") + names[step] + ".WAV", tone(hertz, seconds));
    }
}

}  // namespace databuild
