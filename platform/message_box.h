#pragma once

#include <string>

namespace platform {

enum class MessageIcon { None, Information, Error };

/// Shows a message over the program's forms and waits for OK. Timers rest meanwhile, and no form is activated
/// afterwards.
void messageBox(const std::string& text, const std::string& title = {}, MessageIcon icon = MessageIcon::None);

}  // namespace platform
