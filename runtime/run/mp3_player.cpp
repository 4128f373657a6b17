#include "runtime/run/mp3_player.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"

namespace runtime {
namespace {

constexpr int fullVolume = 100;
constexpr int unitsPerDecibel = 100;
constexpr double fastestPercent = 226;
/// How often the end is looked for: soon enough that a waiting client does not notice.
constexpr double endWatchMilliseconds = 20;

}  // namespace

bool Mp3Player::openMp3(std::string_view path) {
    endNoticed_ = false;
    return path.ends_with(".mp3") && player_.open(path);
}

bool Mp3Player::playMp3() {
    if (player_.position() < player_.duration()) endNoticed_ = false;
    return player_.play();
}

bool Mp3Player::rewindMp3() {
    endNoticed_ = false;
    return player_.rewind();
}

bool Mp3Player::setPosition(double seconds) {
    if (seconds < player_.duration()) endNoticed_ = false;
    return player_.seek(seconds);
}

void Mp3Player::onEnd(std::function<void()> handler) {
    onEnd_ = std::move(handler);
    if (!endWatch_) endWatch_ = std::make_unique<platform::Timer>([this] { watchEnd(); });
    endWatch_->start(endWatchMilliseconds);
}

void Mp3Player::watchEnd() {
    if (endNoticed_ || !player_.isOpen() || player_.duration() <= 0 || player_.position() < player_.duration()) return;
    endNoticed_ = true;
    if (onEnd_) onEnd_();
}

bool Mp3Player::setMp3Volume(int volume) {
    return player_.setVolume((std::clamp(volume, 0, fullVolume) - fullVolume) * unitsPerDecibel);
}

bool Mp3Player::setMp3Balance(int balance) {
    return player_.setBalance(std::clamp(balance, -fullVolume, fullVolume) * unitsPerDecibel);
}

bool Mp3Player::setMp3Rate(double percent) {
    return player_.setRate(std::clamp(percent, 0.0, fastestPercent) / 100);
}

bool Mp3Player::seekMp3(int hours, int minutes, int seconds, double milliseconds) {
    const double fraction = milliseconds - std::floor(milliseconds);
    const double wrapped = std::fmod(base::roundHalfEven(milliseconds), 1000) + fraction;
    const double target = hours * 3600.0 + minutes % 60 * 60 + seconds % 60 + wrapped / 1000;
    return target > 0 && static_cast<float>(target) < static_cast<float>(duration()) && player_.seek(target);
}

}  // namespace runtime
