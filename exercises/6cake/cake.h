#pragma once

#include <vector>

#include "base/random.h"
#include "platform/geometry.h"
#include "runtime/run/scale.h"
#include "runtime/run/tally.h"

/// The cake, seen obliquely from above, and the scoring of its cuts, without a window.
namespace cake {

/// A fresh value of the random source, in the single precision in which the cakes were first drawn.
inline double draw(base::Random& random) {
    return static_cast<float>(random.unit());
}

/// Draws the number of pieces from the range until it is one that a cake can be cut into.
int drawPieceCount(base::Random& random, int minPieces, int maxPieces, bool evenOnly);

/// Projects points of the cake onto the screen. A point at angle t and radius r lies at x = r sin t, y = r cos t
/// from the cake's centre: t = 0 is the front, towards the viewer, and pi/2 the right side. It counts in screen pixels
/// throughout and rounds each projected point to a pixel, so that the traced outline closes for the flood fills on
/// every screen.
class CakeView {
public:
    explicit CakeView(const runtime::Scale& scale);

    platform::PointF project(double x, double y, double z) const;
    platform::PointF onTop(double angle, double radius) const { return at(angle, radius, top_); }
    platform::PointF onBottom(double angle, double radius) const { return at(angle, radius, bottom_); }
    /// The centre of the top, about which the knife turns.
    platform::PointF pivot() const { return project(centreX_, centreY_, top_); }
    /// Where the side can be filled: the front of the cake, half way down.
    platform::PointF sideSeed() const { return project(centreX_, centreY_ + radius_, 0); }
    /// Where the top can be filled.
    platform::PointF topSeed() const { return {centreX_ + 1, centreY_ + 1}; }

    double radiusPixels() const { return radius_; }
    double rimWidthPixels() const { return rimWidth_; }
    double centreXPixel() const { return centreX_; }
    double centreYPixel() const { return centreY_; }
    double topPixel() const { return top_; }
    /// The step in radians at which the outline is traced.
    double outlineStep() const { return step_; }

private:
    platform::PointF at(double angle, double radius, double z) const;

    double centreX_;
    double centreY_;
    double radius_;
    double rimWidth_;
    double top_;
    double bottom_;
    double axisY_;
    double projectionX_;
    double projectionY_;
    double step_;
};

/// The cuts that a task took: as many as the cake has pieces, since a cut at a degree already cut does not count.
inline constexpr runtime::Counter cutsMade{"cuts"};

/// The whole degree, 0 to 359, at which a knife at this angle in radians cuts.
int cutDegrees(double knifeAngle);

/// How far the pieces are from equal, as a per cent of the largest possible deviation, to one decimal.
double cutError(std::vector<int> cuts, int pieces);

}  // namespace cake
