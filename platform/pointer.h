#pragma once

#include <optional>

#include "platform/geometry.h"

// The mouse pointer, in screen pixels.

namespace platform {

Point pointerPosition();
void setPointerVisible(bool visible);

enum class PointerShape { Arrow, CrossHair };
/// The shape of the pointer while it is visible; the arrow until another is set.
void setPointerShape(PointerShape shape);

/// Puts the pointer there without a move event.
void warpPointer(Point position);

/// Keeps the pointer, and every position reported for it, inside `area`; no area sets it free.
void confinePointer(std::optional<Rect> area);

}  // namespace platform
