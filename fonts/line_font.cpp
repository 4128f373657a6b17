#include "fonts/line_font.h"

#include "base/text.h"
#include "fonts/line_glyphs.h"

namespace fonts {
namespace {

using platform::Canvas;
using platform::Colour;
using platform::Point;

constexpr int upperHalf = 128;
constexpr int lightShade = 176;
constexpr int mediumShade = 177;
constexpr int darkShade = 178;

constexpr double printedSize = 8;
constexpr Point printedOffset{0, 2};

/// Takes the number at the start of `text` and the one separator behind it.
int takeNumber(std::string_view& text) {
    int number = 0;
    for (; !text.empty() && base::isDigit(text.front()); text.remove_prefix(1))
        number = number * 10 + text.front() - '0';
    if (!text.empty()) text.remove_prefix(1);
    return number;
}

void drawShapes(Canvas& target, Point at, std::string_view shapes, Colour colour) {
    const auto takePoint = [&] { return at + Point{takeNumber(shapes), takeNumber(shapes)}; };
    while (!shapes.empty()) {
        const char kind = shapes.front();
        if (!base::isDigit(kind)) shapes.remove_prefix(1);
        const Point first = takePoint();
        switch (kind) {
            case 'P':
                target.point(first, colour);
                break;
            case 'B':
                target.box(first, takePoint(), colour);
                break;
            case 'F':
                target.fillBox(first, takePoint(), colour);
                break;
            default:
                target.line(first, takePoint(), colour);
        }
    }
}

bool isShaded(int code, Point pixel) {
    const bool evenRow = pixel.y % 2 == 0;
    if (code == lightShade) return pixel.x % 4 == (evenRow ? 3 : 1);
    if (code == mediumShade) return pixel.x % 2 == (evenRow ? 1 : 0);
    return pixel.x % 4 != (evenRow ? 2 : 0);
}

void drawShade(Canvas& target, Point at, int code, Colour colour) {
    for (int y = 0; y < lineFontCell.height; ++y) {
        for (int x = 0; x < lineFontCell.width; ++x) {
            if (isShaded(code, {x, y})) target.point(at + Point{x, y}, colour);
        }
    }
}

/// On screen the OEM pages have pictures where files have control codes.
char32_t shownCharacter(int code, base::CodePage page) {
    constexpr std::u32string_view pictures = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
    if (code < ' ') return pictures[static_cast<size_t>(code)];
    return code == upperHalf - 1 ? U'⌂' : base::decodeByte(static_cast<unsigned char>(code), page);
}

}  // namespace

void DOSChr(Canvas& target, Point at, int code, Colour colour, PrintState& state, const LineFontOptions& options) {
    if (code == ' ' || code < 0 || code > 255) return;

    std::string_view shapes = options.portugueseLetters ? portugueseLineGlyph(code) : "";
    if (shapes.empty()) shapes = lineGlyph(code);

    if (!shapes.empty()) {
        drawShapes(target, at, shapes, colour);
    } else if (code >= lightShade && code <= darkShade) {
        drawShade(target, at, code, colour);
    } else if (code >= upperHalf || options.printsLowerHalf) {
        if (!options.keepsFontSize) state.font.pointSize = printedSize;
        state.colour = colour;
        target.moveTo(at + printedOffset);
        target.print(base::toUtf8(shownCharacter(code, options.page)), state.font, colour, platform::crispText);
    }
}

void DOSChr(Canvas& target, Point at, int code, Colour colour, const LineFontOptions& options) {
    PrintState state;
    DOSChr(target, at, code, colour, state, options);
}

}  // namespace fonts
