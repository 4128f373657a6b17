// Discs that fly across the sky, a step at a time, until they leave it.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    animation.play({.exercise = 36, .seconds = 3, .name = "6saucer: flying disc"});
}

}  // namespace bench
