#include "platform/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/path.h"
#include "platform/audio/device.h"
#include "platform/clock.h"

namespace platform {
namespace {

/// What all sounds of the program share.
struct Output {
    audio::Mixer mixer;
    std::optional<audio::Device> device;
    SoundListener listener;
    /// The player behind playSound.
    SoundPlayer effects;

    /// False when the sound is to stay silent.
    bool openDevice() {
        if (listener) return false;
        if (device) return true;
        device.emplace(mixer);
        // Registered after the audio libraries' own clean-up, and so run before it.
        std::atexit(closeSound);
        return true;
    }
};

/// Never destroyed, so that a player may be closed at any time of the program's end.
Output& output() {
    static Output* const shared = new Output;
    return *shared;
}

float gainOf(int hundredthsOfDecibel) {
    if (hundredthsOfDecibel <= -SoundPlayer::silence) return 0;
    return std::pow(10.0f, static_cast<float>(hundredthsOfDecibel) / 2000);
}

}  // namespace

/// The position comes from the clock, not from the device, so it behaves the same with and without one.
struct SoundPlayer::State {
    std::string path;
    std::shared_ptr<const audio::Recording> recording;
    int volume = 0;
    int balance = 0;
    double rate = 1;
    /// The position at the time `since`, which is set while the player runs.
    double from = 0;
    std::optional<double> since;

    audio::Gains gains() const {
        return {gainOf(volume - std::max(balance, 0)), gainOf(volume + std::min(balance, 0))};
    }

    void run() {
        if (output().openDevice()) {
            output().mixer.start(this, {recording, from * recording->framesPerSecond, rate, gains()});
        }
        since = now();
    }

    void adjust() const { output().mixer.adjust(this, rate, gains()); }
};

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() {
    close();
}

bool SoundPlayer::open(std::string_view path) {
    close();
    const std::string file = base::resolvePath(path);
    if (auto recording = audio::loadRecording(file))
        state_ = std::make_unique<State>(State{file, std::move(recording)});
    return isOpen();
}

void SoundPlayer::close() {
    if (state_) output().mixer.stop(state_.get());
    state_.reset();
}

bool SoundPlayer::play() {
    if (!state_) return false;
    if (state_->since) return true;
    state_->run();
    if (output().listener) output().listener(state_->path);
    return true;
}

bool SoundPlayer::pause() {
    if (!state_) return false;
    state_->from = position();
    state_->since.reset();
    output().mixer.stop(state_.get());
    return true;
}

bool SoundPlayer::rewind() {
    return pause() && seek(0);
}

bool SoundPlayer::seek(double position) {
    if (!state_ || std::isnan(position)) return false;
    state_->from = std::clamp(position, 0.0, duration());
    if (state_->since) state_->run();
    return true;
}

bool SoundPlayer::setVolume(int volume) {
    if (!state_) return false;
    state_->volume = std::clamp(volume, -silence, 0);
    state_->adjust();
    return true;
}

bool SoundPlayer::setBalance(int balance) {
    if (!state_) return false;
    state_->balance = std::clamp(balance, -silence, silence);
    state_->adjust();
    return true;
}

bool SoundPlayer::setRate(double rate) {
    if (!state_ || !std::isfinite(rate) || rate <= 0) return false;
    state_->from = position();
    if (state_->since) state_->since = now();
    state_->rate = rate;
    state_->adjust();
    return true;
}

double SoundPlayer::duration() const {
    return state_ ? state_->recording->duration() : 0;
}

double SoundPlayer::position() const {
    if (!state_) return 0;
    const double elapsed = state_->since ? now() - *state_->since : 0;
    return std::clamp(state_->from + elapsed * state_->rate, 0.0, duration());
}

bool SoundPlayer::playing() const {
    return state_ && state_->since && position() < duration();
}

bool playSound(std::string_view path) {
    return output().effects.open(path) && output().effects.play();
}

void stopSound() {
    output().effects.close();
}

bool soundPlaying() {
    return output().effects.playing();
}

void closeSound() {
    output().device.reset();
    output().mixer.stopAll();
    stopSound();
}

void useSoundListener(SoundListener listener) {
    closeSound();
    output().listener = std::move(listener);
}

}  // namespace platform
