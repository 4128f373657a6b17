// The stopwatch that counts hundredths of a second while its hand goes round.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    animation.play({.exercise = 35, .alternative = 6, .seconds = 2, .name = "6halt: running clock"});
}

}  // namespace bench
