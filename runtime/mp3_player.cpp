#include "runtime/mp3_player.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"

namespace runtime {
namespace {

constexpr int fullVolume = 100;
constexpr int unitsPerDecibel = 100;
constexpr double fastestPercent = 226;

}  // namespace

bool Mp3Player::openMp3(std::string_view path) {
    return path.ends_with(".mp3") && player_.open(path);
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
