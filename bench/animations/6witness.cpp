// A scene of the street: the lamps that run round a billboard, convoys and blinking signs.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 52;
    test::Player& player = animation.start(exercise, 1);
    player.press(platform::key::space);
    // The count-in takes three seconds.
    player.wait(4);
    animation.begin();
    player.wait(1.5);
    animation.measure("6witness: street scene", 0);
}

}  // namespace bench
