// A scene of the street: the lamps that run round a billboard, convoys and blinking signs.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    // The count-in takes three seconds.
    animation.play({.exercise = 52, .leadIn = 4, .seconds = 1.5, .name = "6witness: street scene"});
}

}  // namespace bench
