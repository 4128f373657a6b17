#include "runtime/run/mp3_player.h"

#include <gmock/gmock.h>

#include "platform/application.h"
#include "platform/clock.h"
#include "testing/player.h"
#include "testing/scratch_folder.h"

namespace runtime {
namespace {

using testing::ElementsAre;

/// Two seconds of silence as 16-bit PCM. The player goes by the content, the name only has to end in ".mp3".
std::string silence(int seconds) {
    constexpr int rate = 8000;
    const auto number = [](std::uint32_t value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
        return bytes;
    };
    const std::uint32_t data = rate * 2 * seconds;
    return "RIFF" + number(36 + data, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) + number(rate, 4) +
           number(rate * 2, 4) + number(2, 2) + number(16, 2) + "data" + number(data, 4) + std::string(data, '\0');
}

TEST(Mp3Player, PausesWhereItStandsAndTellsOnceOfEachEnd) {
    const test::ScratchFolder folder;
    folder.write("two.mp3", silence(2));
    std::vector<double> ends;
    double pausedAt = -1, stillAt = -1;
    test::Player player([&] {
        Mp3Player mp3;
        const double start = platform::now();
        mp3.onEnd([&] { ends.push_back(platform::now() - start); });
        ASSERT_TRUE(mp3.openMp3(folder / "two.mp3"));
        mp3.playMp3();
        platform::wait(0.5);
        EXPECT_TRUE(mp3.stopMp3());
        pausedAt = mp3.position();
        // A paused sound never ends.
        platform::wait(3);
        stillAt = mp3.position();
        mp3.playMp3();
        platform::wait(3);
        // Played again at its end, it stays there and is not noticed again.
        mp3.playMp3();
        platform::wait(1);
        mp3.rewindMp3();
        mp3.playMp3();
        platform::wait(3);
    });
    player.wait(12);
    EXPECT_NEAR(pausedAt, 0.5, 0.01);
    EXPECT_NEAR(stillAt, 0.5, 0.01);
    EXPECT_THAT(ends, ElementsAre(testing::DoubleNear(5, 0.05), testing::DoubleNear(9.5, 0.05)));
}

}  // namespace
}  // namespace runtime
