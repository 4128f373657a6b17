// Figures of dots traced along their orbits, a share of each in every frame.
#include <string>

#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 21;
    constexpr int swirls = 8;
    test::Player& player = animation.start(exercise, swirls);
    animation.begin();
    player.press(platform::key::space);
    player.wait(0.4);
    for (int figure = 2; figure <= 4; ++figure) {
        // Seen before, says the space bar; the next figure follows the verdict.
        player.press(platform::key::space);
        player.waitFor(std::to_string(figure) + "/20", 3);
        player.wait(0.4);
    }
    animation.measure("6gallery: an orbit traced");
}

}  // namespace bench
