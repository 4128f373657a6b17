#include "exercises/6atlas/click.h"

#include <cstdlib>

namespace atlas {

bool onAnswerArea(const PixelReader& pixel, ScreenPoint click, const Probes& probes) {
    const std::uint32_t colour = pixel(click.x, click.y);
    return colour == probes.area || colour == probes.secondArea;
}

bool hitsPlace(const PixelReader& pixel, ScreenPoint click, const Probes& probes, bool crossShown, ScreenPoint place,
               ScreenPoint reach) {
    if (pixel(click.x, click.y) == probes.mark) return true;
    return crossShown && std::abs(click.x - place.x) < reach.x && std::abs(click.y - place.y) < reach.y;
}

}  // namespace atlas
