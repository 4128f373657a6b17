#pragma once

#include <cstdint>
#include <functional>

#include "exercises/6atlas/map_files.h"

namespace atlas {

/// Reads back the colour of a screen pixel: the judgement of a click rests on what the map shows.
using PixelReader = std::function<std::uint32_t(int x, int y)>;

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

/// The screen colours that the map's area, second area and mark colours really got on this display.
struct Probes {
    std::uint32_t area = 0;
    std::uint32_t secondArea = 0;
    std::uint32_t mark = 0;
};

/// Whether a click lands on an answer area, when answers are areas or dots. Both colours are read at the click
/// point itself, whatever the screen's scale; a click elsewhere only sounds the warning.
bool onAnswerArea(const PixelReader& pixel, ScreenPoint click, const Probes& probes);

/// Whether a hit-mode click hits the shown place: on its mark colour, or, for a place marked by a cross, within
/// `reach` screen pixels of it (the reach scaled in x and y).
bool hitsPlace(const PixelReader& pixel, ScreenPoint click, const Probes& probes, bool crossShown, ScreenPoint place,
               ScreenPoint reach);

}  // namespace atlas
