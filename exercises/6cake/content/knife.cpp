// The sound of a knife that cuts through a cake: a short burst of noise that dies away.

#include <cmath>
#include <cstdint>

#include "databuild/generator.h"
#include "databuild/sound.h"

namespace databuild {

void generate(Output& output) {
    constexpr double seconds = 0.18;
    Sound cut;
    std::uint32_t state = 12345;
    double low = 0;
    const int count = static_cast<int>(seconds * Sound::rate);
    for (int index = 0; index < count; ++index) {
        state = state * 1664525 + 1013904223;
        const double noise = static_cast<double>(state >> 8) / (1 << 24) * 2 - 1;
        // Smoothed, so that it swishes rather than hisses, and fading out.
        low += (noise - low) * 0.35;
        const double at = static_cast<double>(index) / count;
        const double envelope = std::min(1.0, at * 40) * std::pow(1 - at, 2);
        cut.samples.push_back(static_cast<float>(low * envelope));
    }
    cut.normalise(0.6);
    writeSound(output, "knife.wav", cut);
}

}  // namespace databuild
