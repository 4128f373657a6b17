// Stars that fall, a cell at a time.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    animation.play({.exercise = 38, .alternative = 5, .seconds = 2, .name = "6starfall: falling stars"});
}

}  // namespace bench
