#pragma once

#include <Qt>

#include "platform/input.h"

class QKeyEvent;

// Between the toolkit's keys and the virtual-key numbers of input.h.

namespace platform::qt {

int virtualKey(const QKeyEvent& event);
int toQtKey(int key);

Modifiers toModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers toQtModifiers(Modifiers held);

}  // namespace platform::qt
