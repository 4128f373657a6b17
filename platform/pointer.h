#pragma once

#include <optional>

#include "platform/geometry.h"

// The mouse pointer, in screen pixels.

namespace platform {

Point pointerPosition();
void setPointerVisible(bool visible);

/// The look of the pointer while it is visible. A hidden pointer keeps its shape for when it is shown again.
enum class PointerShape { Arrow, CrossHair };
void setPointerShape(PointerShape shape);
bool pointerVisible();

/// Puts the pointer there without a move event.
void warpPointer(Point position);

/// Keeps the pointer, and every position reported for it, inside `area`; no area sets it free.
void confinePointer(std::optional<Rect> area);

}  // namespace platform
