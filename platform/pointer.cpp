#include "platform/pointer.h"

#include <QWidget>

#include "platform/screen.h"

namespace platform {

Point pointerPosition() {
    return Screen::instance().pointer();
}

namespace {

PointerShape shape = PointerShape::Arrow;
bool visible = true;

void applyPointer() {
    const Qt::CursorShape shown = shape == PointerShape::CrossHair ? Qt::CrossCursor : Qt::ArrowCursor;
    Screen::instance().window().setCursor(visible ? shown : Qt::BlankCursor);
}

}  // namespace

void setPointerVisible(bool shown) {
    visible = shown;
    applyPointer();
}

void setPointerShape(PointerShape newShape) {
    shape = newShape;
    applyPointer();
}

void warpPointer(Point position) {
    Screen::instance().warpPointer(position);
}

void confinePointer(std::optional<Rect> area) {
    Screen::instance().confinePointer(area);
}

}  // namespace platform
