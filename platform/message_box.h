#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/geometry.h"

namespace platform {

enum class MessageIcon { None, Information, Error };

/// Shows a message over the program's forms and waits for OK. Timers rest meanwhile, and no form is activated
/// afterwards.
void messageBox(const std::string& text, const std::string& title = {}, MessageIcon icon = MessageIcon::None);

/// A message's text as a box lays it out.
struct MessageText {
    Font font;
    int width = 0;  ///< of the room for the lines
    std::vector<std::string> lines;
    /// Lines from the middle are left out, and a line with the mark stands for them.
    bool shortened = false;
};

/// The lines of `text` wrapped at `width` in `font`. Where they would be higher than `room`, the lines grow wider, up
/// to the room's width, then the letters smaller, down to the size of ordinary controls; a text that is too long even
/// then loses lines from its middle. So the start of a message and its end, where a path has the file's name, are
/// always seen, and the box that holds them fits the screen.
MessageText fitMessage(std::string_view text, const Font& font, int width, Size room);

}  // namespace platform
