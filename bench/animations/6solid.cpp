// The solid that turns into view at the start of each task, its wire frame drawn anew in each step.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 64;
    test::Player& player = animation.start(exercise, 1);
    animation.begin();
    // No demonstration first.
    player.press('N');
    player.wait(1.5);
    // Eight steps.
    constexpr int fewest = 5;
    animation.measure("6solid: turning into view", 0, fewest);
}

}  // namespace bench
