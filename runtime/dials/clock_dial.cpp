#include "runtime/dials/clock_dial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

ClockDial::ClockDial(const Scale& scale, double labelDistance)
    : centre_(scale.map({319, 180})),
      handLength_(scale.scaleMin(79)),
      discRadius_(handLength_ + scale.scaleMin(21)),
      labelRadius_(handLength_ + scale.scaleMin(labelDistance)),
      ringRadius_(handLength_ + scale.scaleMin(55)),
      innerTick_(handLength_ + scale.scaleMin(9)),
      outerTick_(handLength_ + scale.scaleMin(19)),
      lineWidth_(scale.pixelSize()) {}

platform::PointF ClockDial::atTurn(double turns, double radius) const {
    // Screen y grows downward, so the turn goes clockwise.
    const double angle = turns * 2 * std::numbers::pi - std::numbers::pi / 2;
    return {centre_.x + radius * std::cos(angle), centre_.y + radius * std::sin(angle)};
}

platform::PointF ClockDial::point(int position, double radius) const {
    return atTurn(static_cast<double>(position) / positions, radius);
}

void ClockDial::drawDisc(platform::Canvas& canvas, const Colours& colours) const {
    canvas.circle(centre_, discRadius_, {colours.rim, lineWidth_}, colours.face);
}

void ClockDial::drawLevel(platform::Canvas& canvas, int level, const platform::Font& font,
                          const std::array<std::string, 12>& labels, const Colours& colours) const {
    switch (level) {
        case 1:
            return drawTicks(canvas, 15, false, colours.ink);
        case 2:
            return drawTicks(canvas, 5, false, colours.ink);
        case 3:
            return drawTicks(canvas, 5, true, colours.ink);
        case 4:
            canvas.circle(centre_, ringRadius_, {colours.rim, lineWidth_});
            for (const int hour : {12, 6, 3, 9}) drawLabel(canvas, font, labels[hour - 1], hour, colours.ink);
            return;
        case 5:
            for (const int hour : {1, 2, 4, 5, 7, 8, 10, 11}) {
                drawLabel(canvas, font, labels[hour - 1], hour, colours.ink);
            }
            return;
        default:
            return;
    }
}

void ClockDial::drawFace(platform::Canvas& canvas, int level, const platform::Font& font,
                         const std::array<std::string, 12>& labels, const Colours& colours) const {
    drawDisc(canvas, colours);
    for (int next = 1; next <= std::min(level, fullFace); ++next) drawLevel(canvas, next, font, labels, colours);
}

void ClockDial::drawTicks(platform::Canvas& canvas, int spacing, bool dots, platform::Colour ink) const {
    // Position 60 repeats position 0, as the ring closes.
    for (int position = 0; position <= positions; ++position) {
        const platform::PointF inner = point(position, innerTick_);
        if (dots) canvas.point(inner, ink);
        if (position % spacing == 0) canvas.line(point(position, outerTick_), inner, {ink, lineWidth_});
    }
}

void ClockDial::drawLabel(platform::Canvas& canvas, const platform::Font& font, const std::string& label, int hour,
                          platform::Colour ink) const {
    const platform::PointF at = point(5 * hour, labelRadius_);
    canvas.drawText({at.x - platform::textWidth(font, label) / 2.0, at.y - platform::textHeight(font) / 2.0}, label,
                    font, ink);
}

void ClockDial::drawHand(platform::Canvas& canvas, int position, platform::Colour colour) const {
    canvas.line(centre_, point(position, handLength_), {colour, lineWidth_});
}

}  // namespace runtime
