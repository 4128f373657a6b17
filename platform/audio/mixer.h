#pragma once

#include <array>
#include <map>
#include <mutex>
#include <span>

#include "platform/audio/recording.h"

namespace platform::audio {

inline constexpr int outputRate = 44100;

/// The factors for the left and the right side.
using Gains = std::array<float, 2>;

/// A recording on its way to the device.
struct Voice {
    std::shared_ptr<const Recording> recording;
    double frame = 0;
    double rate = 1;
    Gains gains{1, 1};
};

/// Adds up the voices, one for each owner. The device's thread calls mix() while the program changes them.
class Mixer {
public:
    void start(const void* owner, Voice voice);
    void adjust(const void* owner, double rate, Gains gains);
    void stop(const void* owner);
    void stopAll();

    /// Fills `output` with the next stereo frames at outputRate.
    void mix(std::span<float> output);

private:
    std::mutex mutex_;
    std::map<const void*, Voice> voices_;
};

}  // namespace platform::audio
