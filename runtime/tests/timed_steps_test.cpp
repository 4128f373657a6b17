#include "runtime/form/timed_steps.h"

#include <limits>

#include "base/number.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using TimedStepsTest = ToyExercise;

constexpr Profile plain{.logId = "toy"};

// Steps run one after the other, each its time after the step before; an animation's frames keep the frame pace
// until the frame says it is done; a step may add more; stop() drops what is still waiting.
TEST_F(TimedStepsTest, StepsRunInTurnAtTheirTimesAndStopDropsTheRest) {
    std::vector<double> at;
    std::vector<double> stoppedAt;
    test::Player& player = play(plain, [&](Session&) {
        const double start = platform::now();
        const auto note = [&] { at.push_back(base::ROUNDX(platform::now() - start, 3)); };
        TimedSteps steps;
        steps.then(0, note)
            .then(0.5, note)
            .frames(
                // A frame keeps its own count from call to call.
                [&, frames = 0]() mutable {
                    note();
                    return ++frames < 3;
                },
                0.25)
            .then(1, [&] {
                note();
                steps.then(0.1, note);
            });
        steps.start();
        EXPECT_TRUE(steps.running());
        platform::waitUntil([&] { return !steps.running(); });

        const double again = platform::now();
        TimedSteps dropped;
        dropped.then(0.2, [&] {
            stoppedAt.push_back(platform::now() - again);
            dropped.stop();
        });
        dropped.then(0.2, [&] { stoppedAt.push_back(-1); });
        dropped.start();
        platform::wait(1);
        EXPECT_FALSE(dropped.running());
    });
    ASSERT_TRUE(player.waitForEnd(10));
    EXPECT_THAT(at, ElementsAre(0, 0.5, 0.75, 1, 1.25, 2.25, 2.35));
    ASSERT_EQ(stoppedAt.size(), 1u);
    EXPECT_NEAR(stoppedAt[0], 0.2, 1e-9);
}

// An animation with the shared pace falls where frames shown one by one would: one that starts soon after the last
// frame goes on on its beat, its first frame even at once; one that starts later begins a period on.
TEST_F(TimedStepsTest, ASharedPaceKeepsTheBeatOfTheLastFrameShown) {
    std::vector<double> at;
    test::Player& player = play(plain, [&](Session&) {
        const double start = platform::now();
        const auto note = [&] { at.push_back(base::ROUNDX(platform::now() - start, 3)); };
        platform::showFrame(0.25);
        note();
        platform::wait(0.1);
        TimedSteps steps;
        int frames = 0;
        const auto twoFrames = [&] {
            note();
            return ++frames % 2 == 1;
        };
        // 0.35: on the beat of the frame at 0.25; 1.15: the beat's frame at 1.0 is past, so at once; 1.85: two periods
        // after the last frame, so a period on.
        steps.frames(twoFrames, 0.25, TimedSteps::FramePace::Shared)
            .then(0.4, [] {})
            .frames(twoFrames, 0.25, TimedSteps::FramePace::Shared)
            .then(0.6, [] {})
            .frames(twoFrames, 0.25, TimedSteps::FramePace::Shared);
        steps.start();
        platform::waitUntil([&] { return !steps.running(); });
        platform::showFrame(0.25);
        note();
    });
    ASSERT_TRUE(player.waitForEnd(10));
    EXPECT_THAT(at, ElementsAre(0.25, 0.5, 0.75, 1.15, 1.25, 2.1, 2.35, 2.6));
}

// An animation with the shared pace that starts within two periods of the last frame goes on in its step; one with a
// grid of its own starts a period after its start; after a longer break the shared pace starts afresh.
TEST_F(TimedStepsTest, ASharedPaceGoesOnFromTheLastFrame) {
    std::vector<double> at;
    test::Player& player = play(plain, [&](Session&) {
        const double start = platform::now();
        const auto note = [&] { at.push_back(base::ROUNDX(platform::now() - start, 3)); };
        const auto animate = [&](TimedSteps::FramePace pace, double after) {
            int frames = 0;
            TimedSteps steps;
            steps.then(after, note)
                .frames(
                    [&] {
                        note();
                        return ++frames < 2;
                    },
                    0.1, pace);
            steps.start();
            platform::waitUntil([&] { return !steps.running(); });
        };
        animate(TimedSteps::FramePace::Shared, 0);
        animate(TimedSteps::FramePace::Shared, 0.05);
        animate(TimedSteps::FramePace::OwnGrid, 0.05);
        animate(TimedSteps::FramePace::Shared, 1);
    });
    ASSERT_TRUE(player.waitForEnd(10));
    EXPECT_THAT(at, ElementsAre(0, 0.1, 0.2, 0.25, 0.3, 0.4, 0.45, 0.55, 0.65, 1.65, 1.75, 1.85));
}

// Steps that hold the input hold the form's other timers too: one that falls due meanwhile fires when they end.
TEST_F(TimedStepsTest, HeldStepsLetTheOtherTimersWaitForTheirEnd) {
    std::vector<std::string> seen;
    test::Player& player = play(plain, [&](Session&) {
        for (const bool holding : {true, false}) {
            const double start = platform::now();
            const auto note = [&](const char* what) {
                seen.push_back(base::format("%s %.1f", what, platform::now() - start));
            };
            platform::Timer other([&] { note("timer"); });
            other.startOnce(140);
            TimedSteps steps;
            if (holding) steps.holdingInput();
            int frames = 0;
            steps
                .frames(
                    [&] {
                        note("frame");
                        return ++frames < 3;
                    },
                    0.1)
                .start();
            platform::waitUntil([&] { return !steps.running(); });
            platform::wait(0.1);
        }
    });
    ASSERT_TRUE(player.waitForEnd(10));
    EXPECT_THAT(seen, ElementsAre("frame 0.1", "frame 0.2", "frame 0.3", "timer 0.3", "frame 0.1", "timer 0.1",
                                  "frame 0.2", "frame 0.3"));
}

// A step that waits for a sound looks at once, so that without a sound the next step comes without delay; with one, the
// next step comes at the first look, a hundredth of a second apart, after its end, or when the longest wait is over.
TEST_F(TimedStepsTest, ASoundIsWaitedForToItsEndOrForTheLongestWait) {
    std::vector<double> at;
    double length = 0;
    test::Player& player = play(plain, [&](Session& session) {
        const std::string bang = session.settings.sharedSound("bang1.wav");
        platform::SoundPlayer probe;
        ASSERT_TRUE(probe.open(bang));
        length = probe.duration();
        for (const double longest : {-1.0, std::numeric_limits<double>::infinity(), 0.1}) {
            const double start = platform::now();
            if (longest >= 0) platform::playSound(bang);
            TimedSteps steps;
            steps.untilSoundEnds(longest).then(0, [&] { at.push_back(platform::now() - start); }).start();
            platform::waitUntil([&] { return !steps.running(); });
            platform::stopSound();
        }
    });
    ASSERT_TRUE(player.waitForEnd(10));
    ASSERT_GT(length, 0.2);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0], 0);
    EXPECT_GE(at[1], length);
    EXPECT_LT(at[1], length + 0.01 + 1e-9);
    EXPECT_NEAR(at[2], 0.1, 1e-9);
}

}  // namespace
}  // namespace runtime
