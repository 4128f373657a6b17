#pragma once

#include <array>
#include <string>

#include "platform/canvas.h"
#include "runtime/run/scale.h"

namespace runtime {

/// A round dial of 60 positions, position 0 at the top, built up in levels of detail: the disc, the marks of the
/// quarters, of every fifth position, the dots of every position, the ring with the labels of the quarters, and the
/// other eight labels. A stopwatch and a clock draw it; the design places are mapped into the play area.
class ClockDial {
public:
    static constexpr int positions = 60;
    /// The level that completes the face: all twelve labels.
    static constexpr int fullFace = 5;

    struct Colours {
        platform::Colour face;
        platform::Colour rim;
        /// The marks, dots and labels.
        platform::Colour ink;
    };

    /// `labelDistance`: how far the centres of the labels stand outside the hand's reach, in design pixels.
    explicit ClockDial(const Scale& scale, double labelDistance = 37);

    platform::PointF centre() const { return centre_; }
    /// The length of a hand that reaches the marks.
    double handLength() const { return handLength_; }
    /// The point at a share of a whole turn, clockwise from the top, at a distance from the centre.
    platform::PointF atTurn(double turns, double radius) const;
    /// The point of a position at a distance from the centre.
    platform::PointF point(int position, double radius) const;

    /// The disc with its rim, on which the levels are drawn.
    void drawDisc(platform::Canvas& canvas, const Colours& colours) const;
    /// One level, 1 to fullFace. `labels` are those of the twelve fifth positions, from that of 5 (at one o'clock)
    /// to that of 60 (at the top).
    void drawLevel(platform::Canvas& canvas, int level, const platform::Font& font,
                   const std::array<std::string, 12>& labels, const Colours& colours) const;
    /// The disc and the levels up to `level`.
    void drawFace(platform::Canvas& canvas, int level, const platform::Font& font,
                  const std::array<std::string, 12>& labels, const Colours& colours) const;
    /// The hand to a position as a line, in its colour or, to erase it, in that of the face.
    void drawHand(platform::Canvas& canvas, int position, platform::Colour colour) const;

    /// Lines grow with the screen, so that they stay easy to see.
    int lineWidth() const { return lineWidth_; }

private:
    void drawTicks(platform::Canvas& canvas, int spacing, bool dots, platform::Colour ink) const;
    void drawLabel(platform::Canvas& canvas, const platform::Font& font, const std::string& label, int hour,
                   platform::Colour ink) const;

    platform::PointF centre_;
    double handLength_;
    double discRadius_;
    double labelRadius_;
    double ringRadius_;
    double innerTick_;
    double outerTick_;
    int lineWidth_;
};

}  // namespace runtime
