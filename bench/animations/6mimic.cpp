// The wandering pen that draws the figure to be copied.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 33;
    test::Player& player = animation.start(exercise, 1);
    for (int figure = 0; figure < 3; ++figure) {
        animation.begin();
        // The space bar passes the instruction, and then the comparison of the figure before.
        player.press(platform::key::space);
        player.wait(1);
        animation.measure("6mimic: figure drawn");
        player.press(platform::key::enter);
        player.wait(0.3);
    }
}

}  // namespace bench
