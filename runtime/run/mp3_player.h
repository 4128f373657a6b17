#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/sound.h"
#include "platform/timer.h"

namespace runtime {

/// Plays one recording that the client controls. No operation throws; each says whether it succeeded.
class Mp3Player {
public:
    /// Only a name that ends in ".mp3", in small letters. The player then stands at 0.
    bool openMp3(std::string_view path);
    bool playMp3();
    /// Pauses where it stands, so that playMp3 goes on from there.
    bool stopMp3() { return player_.pause(); }
    /// Stops and goes back to the start.
    bool rewindMp3();

    /// From 0 to 100, a decibel each.
    bool setMp3Volume(int volume);
    /// From -100 (left) to 100 (right).
    bool setMp3Balance(int balance);
    /// In percent of the normal speed, above 0 and at most 226.
    bool setMp3Rate(double percent);
    /// Minutes, seconds and milliseconds wrap round as on a clock. The start and the end are refused.
    bool seekMp3(int hours, int minutes, int seconds, double milliseconds);

    // In seconds.
    double duration() const { return player_.duration(); }
    double position() const { return player_.position(); }
    bool setPosition(double seconds);

    /// Called from the event loop, once each time the recording has played to its end, until another is opened or
    /// it is played again from before its end. A sound that stands still never ends.
    void onEnd(std::function<void()> handler);

private:
    void watchEnd();

    platform::SoundPlayer player_;
    std::function<void()> onEnd_;
    std::unique_ptr<platform::Timer> endWatch_;
    bool endNoticed_ = false;
};

}  // namespace runtime
