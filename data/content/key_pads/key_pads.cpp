// The key pad of the on-screen calculator, raised and pressed, in the eight sizes that "calculat.inf" lists.

#include <algorithm>
#include <string_view>

#include "base/text.h"
#include "databuild/drawing/bitmap.h"
#include "databuild/generator.h"

namespace databuild {
namespace {

using platform::Colour;
using platform::Rect;

constexpr platform::Size sizes[] = {{135, 180}, {170, 228}, {215, 288}, {270, 390},
                                    {270, 366}, {270, 325}, {270, 305}, {270, 293}};

constexpr Colour casing{70, 78, 92};
constexpr Colour digit{252, 252, 250};
constexpr Colour operation{255, 226, 160};
constexpr Colour function{204, 224, 246};
constexpr Colour memory{214, 216, 220};
constexpr Colour clearing{250, 200, 194};

struct Key {
    std::string_view caption;
    Colour face;
};

constexpr int columns = 5;
constexpr int rows = 6;
constexpr Key keys[rows][columns] = {
    {{"Mr", memory}, {"M+", memory}, {"M−", memory}, {"Ms", memory}, {"Mc", memory}},
    {{"+/−", function}, {"1/x", function}, {"cl", clearing}, {"ce", clearing}, {"C", clearing}},
    {{"7", digit}, {"8", digit}, {"9", digit}, {"÷", operation}, {"π", function}},
    {{"4", digit}, {"5", digit}, {"6", digit}, {"×", operation}, {"√x", function}},
    {{"1", digit}, {"2", digit}, {"3", digit}, {"+", operation}, {"x²", function}},
    {{"0", digit}, {".", digit}, {"=", operation}, {"−", operation}, {"%", function}},
};

Colour shaded(Colour colour, int percent) {
    return {colour.r * percent / 100, colour.g * percent / 100, colour.b * percent / 100};
}

void drawKey(platform::Canvas& canvas, Rect cell, const Key& key, bool pressed) {
    const int edge = std::max(cell.width / 20, 1);
    const Rect body = cell.grown(-edge);
    const Rect face{body.x, body.y + (pressed ? edge : 0), body.width, body.height - edge};
    canvas.fillRect(body, shaded(key.face, pressed ? 35 : 65));
    canvas.fillRect(face, shaded(key.face, pressed ? 72 : 100));

    const platform::Font font{.family = key.caption == "π" ? "Times New Roman" : "Arial",
                              .pointSize = cell.width * (base::length(key.caption) == 1 ? 0.44 : 0.32),
                              .bold = true};
    canvas.drawText({face.x + (face.width - platform::textWidth(font, key.caption)) / 2,
                     face.y + (face.height - platform::textHeight(font)) / 2},
                    key.caption, font, platform::colours::black);
}

platform::Canvas keyPad(platform::Size size, bool pressed) {
    platform::Canvas canvas(size, casing);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Rect cell{column * size.width / columns, row * size.height / rows, size.width / columns,
                            size.height / rows};
            drawKey(canvas, cell, keys[row][column], pressed);
        }
    }
    return canvas;
}

}  // namespace

void generate(Output& output) {
    int set = 0;
    for (const platform::Size size : sizes) {
        writeBitmap(output, base::format("bmp/keypad/UP%d.BMP", ++set), keyPad(size, false));
        writeBitmap(output, base::format("bmp/keypad/DOWN%d.BMP", set), keyPad(size, true));
    }
}

}  // namespace databuild
