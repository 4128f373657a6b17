// The stopwatch that counts hundredths of a second while its hand goes round.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    // The display starts 1.5 to 2.5 seconds after the space bar; before it, the task only looks whether it is time.
    animation.play({.exercise = 35, .alternative = 6, .leadIn = 2.6, .seconds = 4, .name = "6halt: running clock"});
}

}  // namespace bench
