#include "exercises/6halt/dial.h"

#include <cmath>
#include <numbers>

#include "base/number.h"

namespace halt {

Dial::Dial(const runtime::Scale& scale)
    : centre_(scale.map({319, 180})),
      handLength_(scale.scaleMin(79)),
      discRadius_(handLength_ + scale.scaleMin(21)),
      numberRadius_(handLength_ + scale.scaleMin(37)),
      ringRadius_(handLength_ + scale.scaleMin(55)),
      innerTick_(handLength_ + scale.scaleMin(9)),
      outerTick_(handLength_ + scale.scaleMin(19)),
      lineWidth_(scale.pixelSize()) {}

platform::PointF Dial::point(int position, double radius) const {
    // Screen y grows downward, so the positions go round clockwise.
    const double angle = position * 2 * std::numbers::pi / positions - std::numbers::pi / 2;
    return {centre_.x + radius * std::cos(angle), centre_.y + radius * std::sin(angle)};
}

void Dial::drawFace(platform::Canvas& canvas, const platform::Font& font, bool twelveNumbers, platform::Colour face,
                    platform::Colour rim, platform::Colour ink) const {
    canvas.circle(centre_, discRadius_, {rim, lineWidth_}, face);
    drawTicks(canvas, 15, false, ink);
    drawTicks(canvas, 5, false, ink);
    drawTicks(canvas, 5, true, ink);
    canvas.circle(centre_, ringRadius_, {rim, lineWidth_});
    for (const int number : {12, 6, 3, 9}) drawNumber(canvas, font, number, ink);
    if (!twelveNumbers) return;
    for (const int number : {1, 2, 4, 5, 7, 8, 10, 11}) drawNumber(canvas, font, number, ink);
}

void Dial::drawTicks(platform::Canvas& canvas, int spacing, bool dots, platform::Colour ink) const {
    for (int position = 0; position <= positions; ++position) {
        const platform::PointF inner = point(position, innerTick_);
        if (dots) canvas.point(inner, ink);
        if (position % spacing == 0) canvas.line(point(position, outerTick_), inner, {ink, lineWidth_});
    }
}

void Dial::drawNumber(platform::Canvas& canvas, const platform::Font& font, int number, platform::Colour ink) const {
    const std::string text = base::numberText(5 * number);
    const platform::PointF at = point(5 * number, numberRadius_);
    canvas.drawText({at.x - platform::textWidth(font, text) / 2.0, at.y - platform::textHeight(font) / 2.0}, text, font,
                    ink);
}

void Dial::drawHand(platform::Canvas& canvas, int position, platform::Colour colour) const {
    canvas.line(centre_, point(position, handLength_), {colour, lineWidth_});
}

}  // namespace halt
