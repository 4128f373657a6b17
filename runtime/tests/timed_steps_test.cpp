#include "runtime/timed_steps.h"

#include "base/number.h"
#include "platform/clock.h"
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

// An animation on the shared grid falls where frames shown one by one would: one that starts soon after the last frame
// goes on on its beat, its first frame even at once; one that starts later begins a period on.
TEST_F(TimedStepsTest, FramesOnTheSharedGridKeepTheBeatOfTheLastFrameShown) {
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
        steps.frames(twoFrames, 0.25, TimedSteps::FrameGrid::Shared)
            .then(0.4, [] {})
            .frames(twoFrames, 0.25, TimedSteps::FrameGrid::Shared)
            .then(0.6, [] {})
            .frames(twoFrames, 0.25, TimedSteps::FrameGrid::Shared);
        steps.start();
        platform::waitUntil([&] { return !steps.running(); });
        platform::showFrame(0.25);
        note();
    });
    ASSERT_TRUE(player.waitForEnd(10));
    EXPECT_THAT(at, ElementsAre(0.25, 0.5, 0.75, 1.15, 1.25, 2.1, 2.35, 2.6));
}

}  // namespace
}  // namespace runtime
