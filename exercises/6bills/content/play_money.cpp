// Play money of each currency that "GXX" may name for banknotes, and the money lists that show it. The designs are
// our own: notes in one colour each with a frame of bands, an emblem and the value large in two corners, and round
// coins in one or two metals. They imitate no real note or coin.

#include <cmath>
#include <numbers>

#include "base/text.h"
#include "databuild/drawing/bitmap.h"
#include "databuild/generator.h"

namespace databuild {
namespace {

using platform::Colour;
using platform::PointF;
using platform::Rect;

/// Shows the form's background through the picture, as around a coin.
constexpr Colour clear{255, 0, 255};
constexpr Colour ink{20, 20, 30};
constexpr Colour gold{214, 170, 60};
constexpr Colour silver{196, 198, 204};
constexpr Colour rimShadow{90, 80, 60};

/// In design pixels; the task form scales them with the screen.
constexpr platform::Size noteSize{240, 120};
/// The entries of the small lists.
constexpr int smallListLength = 5;

struct Piece {
    int value;
    bool coin;
    Colour paint;
};

struct Currency {
    std::string code;
    /// Printed on each piece.
    std::string unit;
    std::string unitOfOne;
    std::vector<Piece> pieces;
};

Colour mixed(Colour a, Colour b, double share) {
    const auto mix = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

void centredText(platform::Canvas& canvas, PointF middle, const std::string& text, const platform::Font& font,
                 Colour colour) {
    canvas.drawText({middle.x - platform::textWidth(font, text) / 2.0, middle.y - platform::textHeight(font) / 2.0},
                    text, font, colour);
}

/// A star of `points` tips around `middle`, the emblem of a note.
void star(platform::Canvas& canvas, PointF middle, double outer, int points, Colour colour) {
    std::vector<PointF> corners;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : outer * 0.45;
        const double angle = std::numbers::pi * (i / static_cast<double>(points) - 0.5);
        corners.push_back({middle.x + radius * std::cos(angle), middle.y + radius * std::sin(angle)});
    }
    canvas.polygon(corners, colour, colour);
}

platform::Canvas note(const Currency& currency, const Piece& piece) {
    const int w = noteSize.width;
    const int h = noteSize.height;
    platform::Canvas canvas(noteSize, piece.paint);
    const Colour dark = mixed(piece.paint, ink, 0.45);
    const Colour pale = mixed(piece.paint, platform::colours::white, 0.7);
    // A dark edge, a band of hatching, then the pale field. The value stands in the top left corner, which the next
    // note of a fan leaves uncovered.
    canvas.frameRect({0, 0, w, h}, dark);
    canvas.frameRect({1, 1, w - 2, h - 2}, dark);
    for (int x = 4; x < w - 8; x += 8) {
        const auto left = static_cast<double>(x);
        canvas.line({left, h - 10.0}, {left + 6, h - 4.0}, mixed(piece.paint, ink, 0.25));
    }
    canvas.fillRect({40, 6, w - 48, h - 18}, pale);
    const std::string value = std::to_string(piece.value);
    const platform::Font corner{.pointSize = 13, .bold = true};
    canvas.drawText({6, 4}, value, corner, ink);
    canvas.drawText({w - 12.0 - platform::textWidth(corner, value), h - 16.0 - platform::textHeight(corner)}, value,
                    corner, ink);
    // The emblem: a star in a ring, in the right half.
    const PointF emblem{w * 0.72, h * 0.45};
    canvas.circle(emblem, 28, dark, mixed(piece.paint, platform::colours::white, 0.35));
    star(canvas, emblem, 22, 5 + piece.value % 3, dark);
    const platform::Font large{.pointSize = value.size() > 2 ? 28.0 : 34.0, .bold = true};
    centredText(canvas, {w * 0.4, h * 0.42}, value, large, ink);
    centredText(canvas, {w * 0.4, h * 0.72}, piece.value == 1 ? currency.unitOfOne : currency.unit,
                {.pointSize = 10, .bold = true}, ink);
    return canvas;
}

platform::Canvas coin(const Currency& currency, const Piece& piece) {
    const int size = 60 + 6 * piece.value;
    platform::Canvas canvas(size, size, clear);
    const PointF middle{size / 2.0 - 0.5, size / 2.0 - 0.5};
    const double radius = size / 2.0 - 1;
    const Colour outer = piece.value % 2 == 0 ? gold : silver;
    const Colour inner = piece.value % 2 == 0 ? silver : gold;
    canvas.circle(middle, radius, rimShadow, outer);
    canvas.circle(middle, radius * 0.93, mixed(outer, ink, 0.3));
    canvas.circle(middle, radius * 0.7, mixed(inner, ink, 0.3), inner);
    const std::string value = std::to_string(piece.value);
    centredText(canvas, {middle.x, middle.y - radius * 0.12}, value, {.pointSize = radius * 0.55, .bold = true}, ink);
    centredText(canvas, {middle.x, middle.y + radius * 0.42}, piece.value == 1 ? currency.unitOfOne : currency.unit,
                {.pointSize = radius * 0.16, .bold = true}, ink);
    return canvas;
}

const std::vector<Currency> currencies{
    {"EU",
     "EURO",
     "EURO",
     {{1, true, {}},
      {2, true, {}},
      {5, false, {150, 150, 160}},
      {10, false, {214, 96, 80}},
      {20, false, {80, 130, 210}},
      {50, false, {236, 150, 60}},
      {100, false, {80, 170, 100}},
      {200, false, {210, 180, 70}},
      {500, false, {160, 110, 190}}}},
    {"US",
     "DOLLARS",
     "DOLLAR",
     {{1, true, {}},
      {1, false, {120, 170, 120}},
      {2, false, {110, 160, 170}},
      {5, false, {170, 130, 180}},
      {10, false, {220, 140, 90}},
      {20, false, {90, 150, 110}},
      {50, false, {200, 110, 120}},
      {100, false, {100, 140, 200}}}},
};

}  // namespace

void generate(Output& output) {
    for (const Currency& currency : currencies) {
        std::vector<std::string> all;
        for (const Piece& piece : currency.pieces) {
            const std::string file = base::format("bills/%s%s%03d.bmp", base::lower(currency.code).c_str(),
                                                  piece.coin ? "c" : "n", piece.value);
            writeBitmap(output, "bmp/" + file, piece.coin ? coin(currency, piece) : note(currency, piece));
            all.push_back(base::format("%s,%d", file.c_str(), piece.value));
        }
        // The fan: where the first note lies, the step to the next (nine stay above the answer line) and the longest
        // total. A task begins with the last entries, so the small list of the lowest values has easy totals.
        const auto list = [&](std::vector<std::string> entries) {
            std::vector<std::string> lines{"Play money", base::format("\"%s\",20,40,24,32,5", currency.code.c_str()),
                                           "picture,value"};
            lines.insert(lines.end(), entries.begin(), entries.end());
            return lines;
        };
        const std::vector<std::string> small(all.begin(), all.begin() + smallListLength);
        for (const std::string language : {"USA", "D"}) {
            output.writeText("ll/" + language + "/PAP" + currency.code + ".LST", list(all));
            output.writeText("ll/" + language + "/PAPS" + currency.code + ".LST", list(small));
        }
    }
}

}  // namespace databuild
