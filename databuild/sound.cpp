#include "databuild/sound.h"

#include <sndfile.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace databuild {
namespace {

/// A file without a name, for the sound library and the synthesiser to work on.
class ScratchFile {
public:
    ScratchFile() : descriptor_(memfd_create("sound", MFD_CLOEXEC)) {
        if (descriptor_ < 0) throw std::runtime_error("cannot make a scratch file");
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { close(descriptor_); }

    int descriptor() const { return descriptor_; }

    std::string bytes() const {
        std::string all(lseek(descriptor_, 0, SEEK_END), '\0');
        if (pread(descriptor_, all.data(), all.size(), 0) != std::ssize(all)) {
            throw std::runtime_error("cannot read a scratch file");
        }
        return all;
    }

private:
    int descriptor_;
};

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile openSound(const ScratchFile& file, int mode, SF_INFO& info) {
    lseek(file.descriptor(), 0, SEEK_SET);
    SoundFile sound(sf_open_fd(file.descriptor(), mode, &info, SF_FALSE), sf_close);
    if (!sound) throw std::runtime_error(std::string("sound library: ") + sf_strerror(nullptr));
    return sound;
}

void runInto(const ScratchFile& file, std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, file.descriptor(), STDOUT_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed");
    }
}

std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * Sound::rate));
}

/// `wave` gives the level at a time; both ends are faded so that nothing clicks.
Sound shaped(double seconds, auto wave) {
    constexpr double fadeSeconds = 0.012;
    Sound sound = silence(seconds);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const double time = static_cast<double>(i) / Sound::rate;
        const double fade = std::min({1.0, time / fadeSeconds, (seconds - time) / fadeSeconds});
        sound.samples[i] = static_cast<float>(fade * wave(time));
    }
    return sound;
}

double sine(double hertz, double time) {
    return std::sin(2 * std::numbers::pi * hertz * time);
}

}  // namespace

Sound& Sound::append(const Sound& other) {
    samples.insert(samples.end(), other.samples.begin(), other.samples.end());
    return *this;
}

Sound& Sound::mix(const Sound& other, double at, double gain) {
    const std::size_t first = sampleCount(at);
    samples.resize(std::max(samples.size(), first + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[first + i] += static_cast<float>(gain * other.samples[i]);
    }
    return *this;
}

Sound& Sound::normalise(double peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) return *this;
    for (float& sample : samples) sample *= static_cast<float>(peak / loudest);
    return *this;
}

Sound silence(double seconds) {
    return {std::vector<float>(sampleCount(seconds))};
}

Sound tone(double hertz, double seconds, double volume) {
    return shaped(seconds, [=](double time) { return volume * sine(hertz, time); });
}

Sound chime(double hertz, double seconds, double volume) {
    return shaped(seconds, [=](double time) {
        // Overtones die away sooner than the fundamental, as those of a struck bar do.
        const double decay = std::exp(-4.5 * time / seconds);
        return volume * decay *
               (0.75 * sine(hertz, time) + decay * (0.18 * sine(2 * hertz, time) + 0.07 * sine(3 * hertz, time)));
    });
}

Sound speak(std::string_view text, const std::string& voice, int wordsPerMinute) {
    const ScratchFile file;
    runInto(file, {"espeak-ng", "--stdout", "-b", "1", "-v", voice, "-s", std::to_string(wordsPerMinute), "--",
                   std::string(text)});
    SF_INFO info{};
    const SoundFile spoken = openSound(file, SFM_READ, info);
    if (info.samplerate != Sound::rate || info.channels != 1) {
        throw std::runtime_error("the voice " + voice + " has an unexpected sample rate");
    }
    Sound sound{std::vector<float>(info.frames)};
    sound.samples.resize(sf_read_float(spoken.get(), sound.samples.data(), info.frames));
    return sound;
}

void writeSound(Output& output, const std::string& name, const Sound& sound) {
    const ScratchFile file;
    SF_INFO info{.samplerate = Sound::rate,
                 .channels = 1,
                 .format = name.ends_with(".mp3") ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                                                  : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SoundFile encoder = openSound(file, SFM_WRITE, info);
    sf_command(encoder.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto count = std::ssize(sound.samples);
    if (sf_write_float(encoder.get(), sound.samples.data(), count) != count) {
        throw std::runtime_error("cannot encode " + name);
    }
    encoder.reset();
    output.writeBytes(name, file.bytes());
}

}  // namespace databuild
