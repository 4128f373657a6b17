#include "platform/pointer.h"

#include <QWidget>

#include "platform/screen.h"

namespace platform {

Point pointerPosition() {
    return Screen::instance().pointer();
}

void setPointerVisible(bool visible) {
    Screen::instance().window().setCursor(visible ? Qt::ArrowCursor : Qt::BlankCursor);
}

void setPointerShape(PointerShape shape) {
    Screen::instance().window().setCursor(shape == PointerShape::CrossHair ? Qt::CrossCursor : Qt::ArrowCursor);
}

void warpPointer(Point position) {
    Screen::instance().warpPointer(position);
}

void confinePointer(std::optional<Rect> area) {
    Screen::instance().confinePointer(area);
}

}  // namespace platform
