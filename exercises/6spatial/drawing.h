#pragma once

#include <vector>

#include "exercises/6spatial/scene.h"
#include "runtime/form/sketch.h"

namespace runtime {
class Palette;
}

namespace spatial {

enum class FaceStyle { Filled, Outlined };

/// Gives the palette's slots the solid's own colours, if it has any.
void useColoursOf(const Solid& solid, runtime::Palette& palette);

/// The faces that are turned to the viewer, the farthest first.
std::vector<const Face*> visibleFaces(const Solid& solid);

/// Draws in parallel projection, with the solid's origin at `place`.
void drawFaces(runtime::Sketch sketch, const runtime::Palette& palette, const Solid& solid, runtime::DesignPoint place,
               FaceStyle style);

}  // namespace spatial
