// Stars that fall, a cell at a time.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 38;
    test::Player& player = animation.start(exercise, 5);
    animation.begin();
    player.press(platform::key::space);
    player.wait(2);
    animation.measure("6starfall: falling stars", 0);
}

}  // namespace bench
