#pragma once

#include <string>

#include "platform/raw_input.h"

class QWidget;

// Widgets get no input from the toolkit. The event loop hands on what the program's handlers have let pass.
// A null widget is ignored.

namespace platform::qt {

void sendKey(QWidget* widget, int key, Modifiers held);
void sendCharacter(QWidget* widget, char32_t character);
void sendMouse(QWidget* widget, const RawInput& input);

/// Without control characters, which would act as keys.
std::u32string clipboardText();

}  // namespace platform::qt
