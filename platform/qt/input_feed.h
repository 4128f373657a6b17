#pragma once

class QWidget;

namespace platform::qt {

/// From now on the input of this shown window goes into the event loop's queue instead of to its widgets.
void feedInputFrom(QWidget& window);

}  // namespace platform::qt
