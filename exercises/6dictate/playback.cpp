#include "exercises/6dictate/playback.h"

#include <algorithm>

#include "base/number.h"

namespace dictate {
namespace {

constexpr int backStep = 4;
constexpr int pauseOverlap = 1;

}  // namespace

bool Playback::open(std::string_view path) {
    if (!player_.openMp3(path)) return false;
    playEnd_ = base::toInt(player_.duration());
    return true;
}

void Playback::start() {
    if (playPos_ >= playEnd_) return;
    paused_ = false;
    play();
}

void Playback::togglePause() {
    paused_ = !paused_;
    if (paused_) {
        stopAndStepBack(pauseOverlap);
    } else {
        start();
    }
}

void Playback::back() {
    if (paused_) {
        playPos_ = std::max(0, playPos_ - backStep);
    } else {
        stopAndStepBack(backStep);
        play();
    }
}

void Playback::stop() {
    player_.rewindMp3();
    tracking_ = false;
}

void Playback::track() {
    if (!tracking_) return;
    playPos_ = base::toInt(player_.position());
    tracking_ = playPos_ != playEnd_;
}

void Playback::play() {
    player_.setPosition(playPos_);
    player_.playMp3();
    tracking_ = true;
}

void Playback::stopAndStepBack(int seconds) {
    playPos_ = std::max(0, base::toInt(player_.position()) - seconds);
    stop();
}

}  // namespace dictate
