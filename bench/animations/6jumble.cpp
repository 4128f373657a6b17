// The field of characters that flickers while the client rebuilds it.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 27;
    constexpr int halves = 8;
    test::Player& player = animation.start(exercise, halves);
    player.press(platform::key::space);
    player.wait(0.3);
    animation.begin();
    player.wait(2);
    animation.measure("6jumble: flickering field", 0);
}

}  // namespace bench
