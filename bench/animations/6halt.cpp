// The stopwatch that counts hundredths of a second while its hand goes round.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 35;
    test::Player& player = animation.start(exercise, 6);
    animation.begin();
    player.press(platform::key::space);
    player.wait(2);
    animation.measure("6halt: running clock", 0);
}

}  // namespace bench
