#pragma once

#include "runtime/grid.h"

namespace lore {

using runtime::Cell;
using runtime::Grid;
using runtime::GridSize;

}  // namespace lore
