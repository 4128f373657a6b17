#include "exercises/6lore/captions.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/texts.h"

namespace lore {
namespace {

Style textStyle(char32_t letter) {
    if (letter == 'A') return Style::Block;
    if (letter == 'T') return Style::Wrapped;
    return letter == 'E' ? Style::Badge : Style::Plain;
}

/// The length of the first line: up to the first of the marks, in their order, that leaves at least `shortest`.
int breakLength(const std::string& text, std::initializer_list<std::string_view> marks, int shortest) {
    for (const std::string_view mark : marks) {
        const int length = base::indexOf(text, mark) + (mark == "(" ? 0 : 1);
        if (length >= shortest) return length;
    }
    return captionLength;
}

}  // namespace

std::vector<RowLook> rowLooks(const Parameters& parameters) {
    std::vector<RowLook> looks;
    for (int row = 0; const std::string& digit : base::characters(parameters.rowKinds)) {
        const int kind = base::toInt(base::val(digit));
        const char32_t letter = base::characterAt(parameters.rowStyles, row++);
        looks.push_back({kind == 1 ? Style::Picture : textStyle(letter), kind - 1});
    }
    return looks;
}

std::vector<std::string> blockLines(const Item& item) {
    const auto [third, fourth] = runtime::splitAtBar(item.field(3));
    return {item.field(1), item.field(2), third, fourth};
}

std::vector<std::string> wrapForCell(std::string text) {
    std::vector<std::string> lines;
    while (lines.size() < 2 && base::length(text) > captionLength) {
        const int length = breakLength(text, {"&", "-", " ", "á"}, 1);
        lines.push_back(base::trim(base::left(text, length)));
        text = base::trim(base::mid(text, length));
    }
    lines.push_back(text);
    return lines;
}

std::vector<std::string> wrapForDemonstration(const std::string& text) {
    if (base::length(text) <= captionLength) return {text};
    const int length = breakLength(text, {"&", "-", "(", " ", "á"}, 3);
    return {base::trim(base::left(text, length)), base::trim(base::mid(text, length))};
}

void printInCell(runtime::ExerciseForm& form, int line, int column, const std::string& text) {
    form.sketch().text(runtime::textCellCorner(line, column), text, form.font(), form.colour(Slot::Text));
}

void printAround(runtime::ExerciseForm& form, int line, double column, const std::string& text) {
    // The font is proportional and does not grow with the screen's width, so counting characters would miss the middle.
    const runtime::Sketch sketch = form.sketch();
    const double half = platform::textWidth(form.font(), text) / 2.0;
    const platform::PointF middle = sketch.at(runtime::textCellCorner(line, column));
    form.canvas().drawText({std::max(middle.x - half, sketch.at({0, 0}).x), middle.y}, text, form.font(),
                           form.colour(Slot::Text));
}

void drawBadge(runtime::ExerciseForm& form, runtime::DesignPoint centre, double textTop, const std::string& text,
               Slot edge) {
    // Its height follows its width, so that it keeps its shape on a wide screen.
    const double halfWidthPixels = form.scale().scaleX(20);
    form.canvas().ellipse(platform::Ellipse::withAspect(form.sketch().at(centre), halfWidthPixels, 0.7),
                          form.colour(edge), form.colour(Slot::Badge));
    form.printCentred({centre.x, textTop}, text, form.colour(Slot::Text));
}

}  // namespace lore
