#pragma once

class QApplication;

namespace platform::qt {

/// The program's one QApplication, made at the first call and never destroyed: unscaled, at 96 dpi, on the X display,
/// or off-screen when there is none.
QApplication& ensureApplication();

/// Keeps the program off the display. It has an effect only before the first ensureApplication().
void useOffscreen();

}  // namespace platform::qt
