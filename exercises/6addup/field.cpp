#include "exercises/6addup/field.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "base/number.h"

namespace addup {

std::vector<DesignPoint> patternPositions(int quantity) {
    switch (quantity) {
        case 1:
            return {{70, 50}};
        case 2:
            return {{40, 50}, {100, 50}};
        case 3:
            return {{30, 50}, {70, 50}, {110, 50}};
        case 4:
            return {{40, 30}, {100, 30}, {40, 70}, {100, 70}};
        case 5:
            return {{30, 30}, {110, 30}, {30, 70}, {110, 70}, {70, 50}};
        case 6:
            return {{30, 30}, {70, 30}, {110, 30}, {30, 70}, {70, 70}, {110, 70}};
        case 7:
            return {{24, 30}, {54, 30}, {84, 30}, {114, 30}, {24, 70}, {54, 70}, {84, 70}};
        case 8:
            return {{24, 30}, {54, 30}, {84, 30}, {114, 30}, {24, 70}, {54, 70}, {84, 70}, {114, 70}};
        case 9:
            return {{16, 30}, {46, 30}, {76, 30}, {106, 30}, {136, 30}, {16, 70}, {46, 70}, {76, 70}, {106, 70}};
        case blockSlots:
            return {fillOrder().begin(), fillOrder().end()};
        default:
            return {};
    }
}

const std::array<DesignPoint, blockSlots>& fillOrder() {
    static constexpr std::array<DesignPoint, blockSlots> slots{
        {{16, 30}, {16, 70}, {46, 30}, {46, 70}, {76, 30}, {76, 70}, {106, 30}, {106, 70}, {136, 30}, {136, 70}}};
    return slots;
}

int randomInt(int n, base::Random& random) {
    return static_cast<int>(n * random.unit()) + 1;
}

int pickObjectPicture(int kindBits, base::Random& random) {
    const int wanted = randomInt(std::popcount(static_cast<unsigned>(kindBits)), random);
    int seen = 0;
    for (int bit = 0; bit < objectKinds; ++bit) {
        if ((kindBits >> bit & 1) && ++seen == wanted) return 12 + bit;
    }
    return -1;
}

int drawStart(const Parameters& parameters, base::Random& random) {
    const int drawn = randomInt(parameters.rangeMax - parameters.rangeMin + 1, random) + parameters.rangeMin - 1;
    return std::max(1, std::min(drawn, parameters.rangeMax - parameters.lastRow()));
}

std::vector<int> shuffledNumbers(int start, int rowCount, base::Random& random) {
    std::vector<int> shown(rowCount);
    for (int row = 0; row < rowCount; ++row) shown[row] = start + row;
    for (int row = 0; row < rowCount; ++row) std::swap(shown[randomInt(rowCount, random) - 1], shown[row]);
    return shown;
}

int demoForward(int start, const Parameters& parameters) {
    return std::min(start + 4, std::max(parameters.rangeMin, parameters.rangeMax - parameters.lastRow()));
}

int demoBack(int start, const Parameters& parameters) {
    return std::max(start - 1, parameters.rangeMin);
}

void FieldPainter::grid(int rowCount) {
    runtime::Sketch sketch = form_.sketch();
    const platform::Colour colour = form_.colour(Slot::Text);
    for (int row = 0; row < rowCount; ++row) {
        const double top = fieldTop + rowHeight * row;
        sketch.box({fieldLeft, top}, {fieldLeft + cellWidth, top + rowHeight}, colour);
        sketch.box({fieldLeft + cellWidth, top}, {fieldLeft + 2 * cellWidth, top + rowHeight}, colour);
    }
}

void FieldPainter::picture(int number, DesignPoint at, Slot colour, double size) {
    form_.zpaint(pictures_.picture(number), {.at = form_.sketch().at(at).rounded(),
                                             .colour = static_cast<int>(colour),
                                             .scale = form_.scale().scaleMin(size),
                                             .fill = true});
}

void FieldPainter::object(int picture, DesignPoint corner, DesignPoint offset) {
    this->picture(picture, corner + offset, Slot::Object, 2);
}

void FieldPainter::quantities(const Parameters& parameters, const std::vector<int>& shown, int objectPicture) {
    for (int row = 0; row < std::ssize(shown); ++row) {
        const int value = shown[row];
        const DesignPoint middle{quantityX, rowMiddle(row)};
        if (parameters.has(Option::NumberPictures)) {
            picture(value + 10, middle, Slot::Object, 2);
        } else if (parameters.has(Option::Blocks)) {
            picture(value, middle, Slot::Numeral, 3);
            if (value == 10) picture(1, {cellWidth / 4 + fieldLeft, middle.y}, Slot::Numeral, 3);
        } else {
            for (const DesignPoint offset : patternPositions(value))
                object(objectPicture, {fieldLeft, fieldTop + rowHeight * row}, offset);
        }
    }
}

void FieldPainter::numerals(const std::vector<int>& numbers, bool inTargetCells) {
    for (int row = 0; row < std::ssize(numbers); ++row)
        picture(numbers[row], {inTargetCells ? targetX : numeralX, rowMiddle(row)}, Slot::Numeral, 3);
}

}  // namespace addup
