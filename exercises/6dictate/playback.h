#pragma once

#include <string_view>

#include "runtime/run/mp3_player.h"

namespace dictate {

/// The client's three controls over the recording, which move in whole seconds.
class Playback {
public:
    bool open(std::string_view path);

    /// Does nothing at the end of the recording.
    void start();
    /// Pauses, or goes on a second before the pause so that no word is cut.
    void togglePause();
    /// Steps back a few seconds and, unless paused, plays from there.
    void back();
    void stop();
    /// Brings the position up to date while the recording plays.
    void track();

    bool tracking() const { return tracking_; }
    int position() const { return playPos_; }
    /// From 0 to 1.
    double playedPart() const { return playEnd_ > 0 ? 1.0 * playPos_ / playEnd_ : 0; }

private:
    void play();
    void stopAndStepBack(int seconds);

    runtime::Mp3Player player_;
    int playPos_ = 0;
    int playEnd_ = 0;
    bool paused_ = false;
    bool tracking_ = false;
};

}  // namespace dictate
