#include "platform/audio/mixer.h"

#include <algorithm>

namespace platform::audio {

void Mixer::start(const void* owner, Voice voice) {
    const std::lock_guard lock(mutex_);
    voices_[owner] = std::move(voice);
}

void Mixer::adjust(const void* owner, double rate, Gains gains) {
    const std::lock_guard lock(mutex_);
    const auto found = voices_.find(owner);
    if (found == voices_.end()) return;
    found->second.rate = rate;
    found->second.gains = gains;
}

void Mixer::stop(const void* owner) {
    const std::lock_guard lock(mutex_);
    voices_.erase(owner);
}

void Mixer::stopAll() {
    const std::lock_guard lock(mutex_);
    voices_.clear();
}

void Mixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::lock_guard lock(mutex_);
    for (auto& [owner, voice] : voices_) {
        const Recording& recording = *voice.recording;
        const double step = voice.rate * recording.framesPerSecond / outputRate;
        const auto end = static_cast<double>(recording.frames());
        for (std::size_t i = 0; i + 1 < output.size() && voice.frame < end; i += 2, voice.frame += step) {
            output[i] += recording.level(voice.frame, 0) * voice.gains[0];
            output[i + 1] += recording.level(voice.frame, 1) * voice.gains[1];
        }
    }
    for (float& sample : output) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace platform::audio
