// A picture that is revealed piece by piece until the client names it.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 43;
    constexpr int continuous = 8;
    test::Player& player = animation.start(exercise, continuous);
    animation.begin();
    // Without the demonstration, if one is offered.
    player.press(player.shows("demonstration") ? 'N' : platform::key::space);
    player.wait(2);
    // Something else wakes it 60 times a second, and draws nothing.
    constexpr bool drawnOnly = true;
    animation.measure("6reveal: picture revealed", 0, 8, drawnOnly);
}

}  // namespace bench
