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
        int frames = 0;
        steps.then(0, note)
            .then(0.5, note)
            .frames(
                [&] {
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

}  // namespace
}  // namespace runtime
