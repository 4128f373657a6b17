// The dot that shows the route to be driven, a step at a time.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 47;
    test::Player& player = animation.start(exercise, 1);
    player.press(platform::key::space);
    player.waitFor("Watch", 5);
    animation.begin();
    player.wait(2);
    animation.measure("6tour: route shown", 0);
}

}  // namespace bench
