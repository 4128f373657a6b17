#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Sound files (WAV and MP3) by their suite paths. The audio device is opened at the first sound; without one, sounds
// run silently by the clock.

namespace platform {

/// Starts a sound in place of the one started before and returns at once. False, and silence, when the file is missing
/// or holds no sound.
bool playSound(std::string_view path);
void stopSound();
/// Whether the sound started by playSound is still going.
bool soundPlaying();

/// Silences everything and gives up the device until the next sound. It happens by itself when the program ends.
void closeSound();

/// Told the host path of every sound that starts or resumes. While there is a listener no device is used; the test
/// player is one. An empty function removes it.
using SoundListener = std::function<void(const std::string& path)>;
void useSoundListener(SoundListener listener);

/// Plays one recording under the program's control, beside whatever playSound plays. Times are seconds.
class SoundPlayer {
public:
    /// Volume and balance are in hundredths of a decibel; this much less than full is silence.
    static constexpr int silence = 10000;

    SoundPlayer();
    ~SoundPlayer();

    /// Leaves the player paused at 0, at full volume, centred and at normal speed; closed when the file is no sound.
    bool open(std::string_view path);
    void close();
    bool isOpen() const { return state_ != nullptr; }

    /// These return false, and do nothing, while no file is open.
    bool play();
    bool pause();
    /// Pauses and goes back to the start.
    bool rewind();
    /// Goes on playing if it was; a position beyond either end means that end.
    bool seek(double position);
    /// From -silence to 0, which is full.
    bool setVolume(int volume);
    /// From -silence (left only) to silence (right only): the other side is made that much quieter.
    bool setBalance(int balance);
    /// A factor of the normal speed; the pitch changes with it. False unless it is above 0.
    bool setRate(double rate);

    double duration() const;
    /// Stays at the duration when the end has been reached.
    double position() const;
    /// False when paused or at the end.
    bool playing() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
