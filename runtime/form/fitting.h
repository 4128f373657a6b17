#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"

/// Texts come from data files in any language, and fonts grow with the screen's height while places grow with its
/// width. So a line that must stay in its place is made smaller where needed.
namespace runtime {

/// `font`, made smaller where needed so that `text` is no wider than `width`.
platform::Font fittedFont(platform::Font font, std::string_view text, int width);

/// Gives a label one line of text, in the `usual` font if that fits.
void setFittedText(platform::Label& label, const std::string& text, const platform::Font& usual);

}  // namespace runtime
