#include "fonts/stroke_font.h"

#include <numeric>

#include "fuzz/fuzz.h"

void fuzz::read(std::string_view bytes) {
    fonts::StrokeFont font(fonts::readStrokeFile(bytes));
    std::string codes(256, 0);
    std::iota(codes.begin(), codes.end(), 0);
    platform::Canvas canvas(120, 60);
    font.textWidth(codes);
    font.OutText(canvas, {0, 40}, codes, {.thickness = 2});
}
