#pragma once

#include <cstdint>

#include "platform/audio/mixer.h"

namespace platform::audio {

/// The default audio device, playing a mixer for as long as this object lives. Where there is none it does nothing.
class Device {
public:
    explicit Device(Mixer& mixer);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

private:
    void* library_;
    std::uint32_t id_ = 0;
};

}  // namespace platform::audio
