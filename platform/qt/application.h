#pragma once

#include <string>

class QApplication;

namespace platform::qt {

/// The program's one QApplication, made at the first call and never destroyed: unscaled, at 96 dpi, on the X display,
/// or off-screen when there is none.
QApplication& ensureApplication();

/// Keeps the program off the display. It has an effect only before the first ensureApplication(). `screens` names a
/// file that lays out the screens of the off-screen platform; without it there is one of 800 x 600.
void useOffscreen(const std::string& screens = {});

}  // namespace platform::qt
