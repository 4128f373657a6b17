#pragma once

#include <string>

class QApplication;
class QWidget;

namespace platform::qt {

/// The program's one QApplication, made at the first call and never destroyed: unscaled, at 96 dpi, on the X display,
/// or off-screen when there is none.
QApplication& ensureApplication();

/// Makes the application and waits until the fonts can be used. Call it before anything measures or draws a text or
/// makes a widget, which might.
void awaitFonts();

/// The toolkit's own dialogs and buttons (file choosers, Yes and No) in the language of this locale, such as "de";
/// replaces the one chosen before. Without translations installed they stay in English.
void translateToolkit(const std::string& locale);

/// Paints `widget` at once and sends the display all that was drawn or changed so far, the pointer's shape too,
/// without handling any event: for a program that works for a while without its event loop and says so.
void showNow(QWidget& widget);

/// Keeps the program off the display. It has an effect only before the first ensureApplication(). `screens` names a
/// file that lays out the screens of the off-screen platform; without it there is one of 800 x 600.
void useOffscreen(const std::string& screens = {});

}  // namespace platform::qt
