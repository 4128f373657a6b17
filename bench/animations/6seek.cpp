// A letter that shrinks into the distance, an outline for each step that has fallen due.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int shrinkingLetters = 6;
    // Its steps come faster than frames while the letter is large, and slower only near its smallest size, after
    // some 2.5 seconds.
    animation.play({.exercise = 48,
                    .alternative = shrinkingLetters,
                    .seconds = 1.8,
                    .name = "6seek: shrinking letter",
                    .period = 1 / platform::framesPerSecond});
}

}  // namespace bench
