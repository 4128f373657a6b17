// The spray that colours a district while the mouse button is held.
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    constexpr int exercise = 50;
    // A play area of the design's own size in the middle of the screen, so that the places below are its points.
    animation.installation.settings().screenWidth = 640;
    animation.installation.settings().screenHeight = 480;
    constexpr platform::Point corner{(1920 - 640) / 2, (1080 - 480) / 2};
    test::Player& player = animation.start(exercise, 1);
    player.press(platform::key::space);
    player.wait(0.5);
    // The first district's colour, then a press inside the map.
    player.click(corner + platform::Point{306, 450});
    const platform::Point inside = corner + platform::Point{200, 200};
    player.moveMouse(inside);
    animation.begin();
    player.mouseDown(inside);
    player.wait(2);
    animation.measure("6region: spray");
    player.mouseUp(inside);
}

}  // namespace bench
