#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "databuild/generator.h"

namespace databuild {

/// One channel of samples from -1 to 1.
struct Sound {
    static constexpr int rate = 22050;

    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    Sound& append(const Sound& other);
    /// Adds `other`, beginning `at` seconds from the start, and grows to hold it.
    Sound& mix(const Sound& other, double at = 0, double gain = 1);
    /// Scales so that the loudest sample is `peak`.
    Sound& normalise(double peak);
};

Sound silence(double seconds);
/// A steady sine tone that starts and ends without a click.
Sound tone(double hertz, double seconds, double volume = 0.4);
/// A softly struck bell that has died away after `seconds`.
Sound chime(double hertz, double seconds, double volume = 0.4);
/// `voice` is one of espeak-ng's, such as "en-us" or "de".
Sound speak(std::string_view text, const std::string& voice, int wordsPerMinute = 140);

/// MP3 when the name ends in ".mp3", otherwise 16-bit WAV.
void writeSound(Output& output, const std::string& name, const Sound& sound);

}  // namespace databuild
