#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

/// A sound file, decoded: the samples of all channels, frame by frame.
struct Recording {
    std::vector<float> samples;
    int channels = 1;
    int framesPerSecond = 1;

    std::int64_t frames() const { return std::ssize(samples) / channels; }
    double duration() const { return static_cast<double>(frames()) / framesPerSecond; }

    /// The level of the left (0) or right (1) side at a time between two frames.
    float level(double frame, int side) const;
};

/// Null when the file cannot be read as a sound.
std::shared_ptr<const Recording> loadRecording(const std::string& hostPath);

}  // namespace platform::audio
