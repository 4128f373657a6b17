#include "platform/sound.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "base/file.h"
#include "platform/clock.h"
#include "testing/scratch_folder.h"

namespace platform {
namespace {

constexpr int fileRate = 22050;
constexpr double rampSeconds = 100;

class Sound : public ::testing::Test, Clock {
protected:
    Sound() {
        useClock(this);
        setenv("SDL_AUDIODRIVER", "none at all", 1);
    }
    ~Sound() override {
        useSoundListener({});
        useClock(nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }

    /// A sound whose level tells the position: 0 at the start, 1 after rampSeconds.
    std::string writeRamp(const std::string& name, double length, int format = SF_FORMAT_WAV | SF_FORMAT_FLOAT) {
        std::vector<float> samples(static_cast<std::size_t>(length * fileRate));
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i / rampSeconds / fileRate);
        SF_INFO info{.samplerate = fileRate, .channels = 1, .format = format};
        SNDFILE* file = sf_open((folder / name).c_str(), SFM_WRITE, &info);
        sf_writef_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
        return folder / name;
    }

    /// What reaches the device once everything done so far has taken effect, in the ramp's seconds.
    struct Heard {
        double left, right, speed;
    };
    Heard listen() {
        constexpr int frames = 2048;
        float block[frames][2] = {};
        const std::int64_t start = (base::fileSize(capture) / std::ssize(block) / sizeof *block + 2) * sizeof block;
        for (int tries = 0; base::fileSize(capture) < start + std::int64_t{sizeof block} && tries < 6000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const std::string bytes = base::File(capture, base::File::Mode::Read).read(start, sizeof block);
        EXPECT_EQ(bytes.size(), sizeof block);
        std::memcpy(block, bytes.data(), bytes.size());
        return {block[0][0] * rampSeconds, block[0][1] * rampSeconds,
                (block[frames - 1][0] - block[0][0]) * rampSeconds * 44100 / (frames - 1)};
    }

    void captureDevice() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    }

    double seconds() override { return time; }
    std::time_t calendarTime() override { return 0; }

    test::ScratchFolder folder;
    std::string capture = folder / "device.raw";
    double time = 1000;
};

TEST_F(Sound, RunsByTheClockWithoutADevice) {
    SoundPlayer player;
    ASSERT_TRUE(player.open(writeRamp("text.mp3", 4, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III)));
    EXPECT_NEAR(player.duration(), 4, 0.1);
    time += 5;
    player.play();
    time += 1;
    player.pause();
    time += 5;
    EXPECT_EQ(player.position(), 1);

    player.play();
    time += 0.5;
    EXPECT_FALSE(player.setRate(0));
    EXPECT_TRUE(player.setRate(2));
    time += 0.5;
    EXPECT_EQ(player.position(), 2.5);
    EXPECT_TRUE(player.playing());
    time += 5;
    EXPECT_EQ(player.position(), player.duration());
    EXPECT_FALSE(player.playing());

    player.seek(-3);
    time += 1;
    EXPECT_EQ(player.position(), 2);
    player.rewind();
    time += 1;
    EXPECT_EQ(player.position(), 0);
}

TEST_F(Sound, TellsTheListenerAndRefusesWhatIsNoSound) {
    std::vector<std::string> played;
    useSoundListener([&](const std::string& path) { played.push_back(path); });
    const std::string file = writeRamp("tusch.wav", 1);
    base::writeFile(folder / "broken.wav", "RIFF and nothing else");

    EXPECT_TRUE(playSound(folder / "TUSCH.WAV"));
    EXPECT_TRUE(soundPlaying());
    EXPECT_FALSE(playSound(folder / "broken.wav"));
    EXPECT_FALSE(soundPlaying());
    EXPECT_FALSE(playSound(folder / "missing.wav"));
    EXPECT_THAT(played, ::testing::ElementsAre(file));

    SoundPlayer player;
    EXPECT_FALSE(player.open(folder / "broken.wav"));
    EXPECT_FALSE(player.play());
}

TEST_F(Sound, ThePlayersControlsReachTheDevice) {
    captureDevice();
    SoundPlayer player;
    ASSERT_TRUE(player.open(writeRamp("ramp.wav", rampSeconds)));
    player.play();
    Heard heard = listen();
    EXPECT_LT(heard.left, 30);
    EXPECT_EQ(heard.left, heard.right);
    EXPECT_NEAR(heard.speed, 1, 0.01);

    player.seek(40);
    EXPECT_GE(listen().left, 40);
    player.pause();
    EXPECT_EQ(listen().left, 0);
    player.play();
    EXPECT_GE(listen().left, 40);

    player.setRate(1.5);
    EXPECT_NEAR(listen().speed, 1.5, 0.01);
    player.setRate(1);
    // 20 dB less is a tenth of the level, and so of the ramp's slope.
    player.setVolume(-2000);
    EXPECT_NEAR(listen().speed, 0.1, 0.001);
    player.setBalance(-2000);
    heard = listen();
    EXPECT_NEAR(heard.right / heard.left, 0.1, 0.001);
    player.setBalance(SoundPlayer::silence);
    heard = listen();
    EXPECT_EQ(heard.left, 0);
    EXPECT_GE(heard.right, 4);
}

TEST_F(Sound, AnEffectReplacesTheOneBeforeAndCanBeStopped) {
    captureDevice();
    const std::string file = writeRamp("ramp.wav", rampSeconds);
    playSound(file);
    playSound(file);
    EXPECT_NEAR(listen().speed, 1, 0.01);
    stopSound();
    EXPECT_EQ(listen().left, 0);
}

TEST_F(Sound, AProgramMayEndWhileItPlays) {
    captureDevice();
    const std::string file = writeRamp("bang.wav", 10);
    EXPECT_EXIT(std::exit(playSound(file) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
