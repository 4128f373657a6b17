// Discs that fly across the sky, a step at a time, until they leave it.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 36;
    test::Player& player = animation.start(exercise, 1);
    animation.begin();
    player.press(platform::key::space);
    player.wait(3);
    animation.measure("6saucer: flying disc", 0);
}

}  // namespace bench
