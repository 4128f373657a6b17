// The field of characters that flickers while the client rebuilds it.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int halves = 8;
    animation.play(
        {.exercise = 27, .alternative = halves, .leadIn = 0.3, .seconds = 2, .name = "6jumble: flickering field"});
}

}  // namespace bench
