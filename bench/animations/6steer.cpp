// A target that moves across the screen, a step at a time.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 29;
    test::Player& player = animation.start(exercise, 8);
    player.press(platform::key::space);
    // The target waits for two seconds, and moves 0.6 seconds after the start signal.
    player.wait(2.8);
    animation.begin();
    player.wait(1.5);
    animation.measure("6steer: moving target", 0);
}

}  // namespace bench
