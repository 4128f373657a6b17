#include "platform/pointer.h"

#include <QWidget>

#include "platform/screen.h"

namespace platform {
namespace {

struct PointerLook {
    bool visible = true;
    PointerShape shape = PointerShape::Arrow;
};

PointerLook& look() {
    static PointerLook current;
    return current;
}

void applyLook() {
    const PointerLook& now = look();
    const Qt::CursorShape shape = now.shape == PointerShape::CrossHair ? Qt::CrossCursor : Qt::ArrowCursor;
    Screen::instance().window().setCursor(now.visible ? shape : Qt::BlankCursor);
}

}  // namespace

Point pointerPosition() {
    return Screen::instance().pointer();
}

void setPointerVisible(bool visible) {
    look().visible = visible;
    applyLook();
}

void setPointerShape(PointerShape shape) {
    look().shape = shape;
    applyLook();
}

bool pointerVisible() {
    return look().visible;
}

void warpPointer(Point position) {
    Screen::instance().warpPointer(position);
}

void confinePointer(std::optional<Rect> area) {
    Screen::instance().confinePointer(area);
}

}  // namespace platform
