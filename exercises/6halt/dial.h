#pragma once

#include "platform/canvas.h"
#include "runtime/scale.h"

namespace halt {

/// The face of a stopwatch with 60 positions, position 0 at the top, and the hand that steps round it. In screen
/// pixels; the design places are mapped into the play area.
class Dial {
public:
    static constexpr int positions = 60;

    explicit Dial(const runtime::Scale& scale);

    /// The point of a position at a distance from the centre.
    platform::PointF point(int position, double radius) const;

    /// Disc, ticks, dots, ring and numbers: those of the quarters, or of every fifth position.
    void drawFace(platform::Canvas& canvas, const platform::Font& font, bool twelveNumbers, platform::Colour face,
                  platform::Colour rim, platform::Colour ink) const;
    /// The hand to a position, in its colour or, to erase it, in that of the face.
    void drawHand(platform::Canvas& canvas, int position, platform::Colour colour) const;

private:
    void drawTicks(platform::Canvas& canvas, int spacing, bool dots, platform::Colour ink) const;
    void drawNumber(platform::Canvas& canvas, const platform::Font& font, int number, platform::Colour ink) const;

    platform::PointF centre_;
    double handLength_;
    double discRadius_;
    double numberRadius_;
    double ringRadius_;
    double innerTick_;
    double outerTick_;
    /// Lines grow with the screen, so that the hand stays easy to see.
    int lineWidth_;
};

}  // namespace halt
