// A target that moves across the screen, a step at a time.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    // The target waits for two seconds, and moves 0.6 seconds after the start signal.
    animation.play({.exercise = 29, .alternative = 8, .leadIn = 2.8, .seconds = 1.5, .name = "6steer: moving target"});
}

}  // namespace bench
