#pragma once

#include <string>
#include <vector>

#include "ddraw/framework/draw_surface.h"
#include "formats/vvor.h"

namespace ddraw {

/// Prints the instruction that the main program has handed over, and below it the program's own `textLines`, from the
/// top left corner of the surface. Nothing wraps or scrolls.
void ReadInstru(DrawSurface& surface, const platform::Font& font, const formats::VvorSettings& settings,
                const std::vector<std::string>& textLines);

}  // namespace ddraw
