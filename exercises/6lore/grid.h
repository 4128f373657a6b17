#pragma once

#include "runtime/run/grid.h"

namespace lore {

using runtime::Cell;
using runtime::Grid;
using runtime::GridSize;

}  // namespace lore
