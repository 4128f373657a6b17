// The needle that swings and settles at the start of each task.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int swinging = 5;
    animation.play({.exercise = 10, .alternative = swinging, .seconds = 1.2, .name = "6bearing: needle swing"});
}

}  // namespace bench
