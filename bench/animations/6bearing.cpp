// The needle that swings and settles at the start of each task.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 10;
    constexpr int swinging = 5;
    test::Player& player = animation.start(exercise, swinging);
    animation.begin();
    player.press(platform::key::space);
    player.wait(1.2);
    animation.measure("6bearing: needle swing", 0);
}

}  // namespace bench
