#include "runtime/form/fitting.h"

namespace runtime {

platform::Font fittedFont(platform::Font font, std::string_view text, int width) {
    constexpr double smallest = 6;
    constexpr double step = 0.96;
    while (font.pointSize > smallest && platform::textWidth(font, text) > width) font.pointSize *= step;
    return font;
}

void setFittedText(platform::Label& label, const std::string& text, const platform::Font& usual) {
    label.setFont(fittedFont(usual, text, label.bounds().width));
    label.setText(text);
}

}  // namespace runtime
