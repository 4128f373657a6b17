#include "exercises/6hue/vector_text.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/texts.h"

namespace hue {

int vectorCharHalfWidth(char32_t character) {
    constexpr double base = letterWidth;
    double half = base / 2;
    if (character == U'M') {
        half = base / 2 + base / 16;
    } else if (character == U'N') {
        half = base / 2 - base / 22;
    } else if (character == U'I') {
        half = base / 2 - base / 3.5;
    } else if (character == U' ') {
        half = base / 2 - base / 4;
    } else if (std::u32string_view(U"-EFLPSTXY").find(character) != std::u32string_view::npos) {
        half = base / 2 - base / 14;
    } else if (std::u32string_view(U".:',;!").find(character) != std::u32string_view::npos) {
        half = base / 2 - base / 9;
    }
    return base::toInt16(half);
}

int wrapAngle(double& angle) {
    while (angle < 0) angle += 360;
    angle = base::toInt16(std::fmod(base::roundHalfEven(angle), 360));
    return static_cast<int>(angle);
}

int VectorText::width(std::string_view text, double scale) const {
    int sum = 0;
    for (const char32_t character : base::codePoints(runtime::upperCaseOem(text)))
        sum += vectorCharHalfWidth(character);
    return base::toInt16(sum * scale / 2);
}

int VectorText::pictureOf(char32_t character) const {
    const std::u32string listed = base::codePoints(letters_.header);
    const size_t at = listed.find(character);
    if (at == std::u32string::npos || static_cast<int>(at) > letters_.lastIndex()) return -1;
    return static_cast<int>(at);
}

void VectorText::draw(vec::Interpreter& interpreter, platform::Canvas& canvas,
                      std::span<const platform::Colour> palette, platform::Point topLeft, std::string_view text,
                      const VectorTextStyle& style) const {
    const std::u32string characters = base::codePoints(runtime::upperCaseOem(text));
    platform::PointF at{static_cast<double>(topLeft.x),
                        static_cast<double>(topLeft.y + base::toInt16(lineHeight / 4 * style.scale))};
    double charAngle = style.angle;
    double lineAngle = style.angle;
    const double halfBend = style.bend / 2;
    // Outlines that are not filled grow with the letters, so that large ones stay easy to see.
    const int lineWidth = style.fill ? 1 : std::max(1, base::toInt(style.scale / 4));
    for (const char32_t character : characters) {
        const int picture = pictureOf(character);
        charAngle += halfBend;
        wrapAngle(charAngle);
        const int half = vectorCharHalfWidth(character);
        const platform::Point centre = vec::zpoint(at, half, lineAngle, style.scale).rounded();
        if (picture >= 0) {
            interpreter.zpaint(canvas, letters_.picture(picture), palette,
                               {.at = centre,
                                .colour = style.colour,
                                .scale = style.scale,
                                .angle = charAngle,
                                .fill = style.fill,
                                .lineWidth = lineWidth});
        }
        lineAngle += 2 * halfBend;
        wrapAngle(lineAngle);
        charAngle += halfBend;
        wrapAngle(charAngle);
        at = vec::zpoint(platform::PointF(centre), half, lineAngle, style.scale);
    }
}

}  // namespace hue
