#pragma once

#include <vector>

#include "exercises/6spatial/scene.h"

/// The shipped solids, without their axis points and at any size. None looks the same in two poses. Faces are sorted by
/// their mean depth only, which is always right for these two kinds.
namespace spatial {

std::vector<Solid> convexSolids();

/// Figures of 5 to 10 cubes, the smallest first.
std::vector<Solid> cubeFigures();

}  // namespace spatial
