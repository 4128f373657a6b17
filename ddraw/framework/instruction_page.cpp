#include "ddraw/framework/instruction_page.h"

#include "base/file.h"
#include "formats/instruction_file.h"

namespace ddraw {

void ReadInstru(DrawSurface& surface, const platform::Font& font, const formats::VvorSettings& settings,
                const std::vector<std::string>& textLines) {
    auto lines = base::readLines(settings.exchangeFile(formats::instructionFileName), settings.codePage());
    for (const std::string& line : textLines) lines.push_back(" " + line);

    double y = 0;
    for (const std::string& line : lines) {
        if (formats::IsDoubleRuleLine(line)) {
            const int ruleY = static_cast<int>(y) + 10;
            surface.Line({0, ruleY}, {designWidth, ruleY}, platform::colours::black);
            y += 30;
        } else {
            surface.TextAt(font, line, {0, y}, platform::colours::black);
            y += surface.textHeight(font);
        }
    }
}

}  // namespace ddraw
