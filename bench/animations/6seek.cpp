// A letter that shrinks into the distance, an outline for each step that has fallen due.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 48;
    constexpr int shrinkingLetters = 6;
    test::Player& player = animation.start(exercise, shrinkingLetters);
    animation.begin();
    player.press(platform::key::space);
    // Its steps come faster than frames while the letter is large, and slower only near its smallest size, after
    // some 2.5 seconds.
    player.wait(1.8);
    animation.measure("6seek: shrinking letter");
}

}  // namespace bench
