#include "platform/audio/recording.h"

#include <dlfcn.h>
#include <sndfile.h>

#include <algorithm>

// The sound file library brings eight codec libraries with it. It is loaded at the first recording, like the audio
// device, so that no program waits for them to start.
#define CALL_SNDFILE(library, function) reinterpret_cast<decltype(&function)>(dlsym(library, #function))

namespace platform::audio {
namespace {

void* soundFileLibrary() {
    static void* const library = dlopen("libsndfile.so.1", RTLD_LAZY | RTLD_LOCAL);
    return library;
}

}  // namespace

float Recording::level(double frame, int side) const {
    const auto before = static_cast<std::int64_t>(frame);
    const auto at = [&](std::int64_t index) {
        return samples[static_cast<std::size_t>(std::min(index, frames() - 1) * channels + side % channels)];
    };
    return at(before) + (at(before + 1) - at(before)) * static_cast<float>(frame - static_cast<double>(before));
}

std::shared_ptr<const Recording> loadRecording(const std::string& hostPath) {
    void* const library = soundFileLibrary();
    if (!library) return nullptr;
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        CALL_SNDFILE(library, sf_open)(hostPath.c_str(), SFM_READ, &info), CALL_SNDFILE(library, sf_close));
    if (!file || info.channels < 1 || info.samplerate < 1) return nullptr;

    auto recording =
        std::make_shared<Recording>(Recording{.channels = info.channels, .framesPerSecond = info.samplerate});
    // The length in the header is not relied on: for an MP3 file it can be an estimate, for a damaged file anything.
    constexpr sf_count_t blockFrames = 8192;
    std::vector<float> block(static_cast<std::size_t>(blockFrames * info.channels));
    const auto readFrames = CALL_SNDFILE(library, sf_readf_float);
    for (sf_count_t read; (read = readFrames(file.get(), block.data(), blockFrames)) > 0;) {
        recording->samples.insert(recording->samples.end(), block.begin(), block.begin() + read * info.channels);
    }
    return recording;
}

}  // namespace platform::audio
