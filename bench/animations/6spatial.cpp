// Quarter turns of a solid, each turned in thirty frames.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 11;
    constexpr int quarterTurns = 7;
    test::Player& player = animation.start(exercise, quarterTurns);
    player.press(platform::key::space);
    player.wait(0.5);
    for (int turn = 0; turn < 5; ++turn) {
        animation.begin();
        player.press(turn % 2 == 0 ? platform::key::f2 : platform::key::f3);
        player.wait(0.7);
        animation.measure("6spatial: quarter turn");
    }
}

}  // namespace bench
