#include "exercises/6cake/cake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number.h"
#include "exercises/6cake/parameters.h"

namespace cake {
namespace {

constexpr double tilt = 50 * std::numbers::pi / 180;
constexpr double eye = 1500;

}  // namespace

int drawPieceCount(base::Random& random, int minPieces, int maxPieces, bool evenOnly) {
    for (;;) {
        const int pieces = base::toInt((maxPieces - minPieces) * draw(random) + minPieces);
        if (piecesAllowed(pieces, evenOnly)) return pieces;
    }
}

CakeView::CakeView(const runtime::Scale& scale) {
    // The cake's places count from the top of the play area, like those of the texts around it.
    const double offsetY = scale.mapY(0);
    centreX_ = base::roundHalfEven(scale.mapX(320));
    centreY_ = base::roundHalfEven(scale.scaleMin(210)) + offsetY;
    radius_ = base::roundHalfEven(scale.scaleMin(180));
    rimWidth_ = base::roundHalfEven(scale.scaleMin(30));
    top_ = -scale.scaleY(40);
    bottom_ = scale.scaleY(40);
    axisY_ = scale.scaleMin(240) + offsetY;
    projectionX_ = scale.mapX(320);
    projectionY_ = scale.mapY(240);
    const int width = scale.playArea().width;
    step_ = width == 640 ? 0.004 : width == 800 ? 0.003 : 0.001;
}

platform::PointF CakeView::project(double x, double y, double z) const {
    const double c = std::cos(tilt);
    const double s = std::sin(tilt);
    const double tiltedY = axisY_ + c * (y - axisY_) + s * z;
    const double tiltedZ = c * z - s * (y - axisY_);
    return {base::roundHalfEven(eye * (x - projectionX_) / (tiltedZ + eye) + projectionX_),
            base::roundHalfEven(eye * (tiltedY - projectionY_) / (tiltedZ + eye) + projectionY_)};
}

platform::PointF CakeView::at(double angle, double radius, double z) const {
    return project(radius * std::sin(angle) + centreX_, radius * std::cos(angle) + centreY_, z);
}

int cutDegrees(double knifeAngle) {
    const int degrees = base::toInt(knifeAngle * 360 / (2 * std::numbers::pi)) % 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

double cutError(std::vector<int> cuts, int pieces) {
    std::ranges::sort(cuts);
    const int share = 360 / pieces;
    double deviation = 0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) deviation += std::abs(cuts[i + 1] - cuts[i] - share);
    deviation += std::abs(cuts.front() - cuts.back() + 360 - share);
    const double largest = 720 - 720.0f / pieces;
    return base::roundHalfEven(1000 * deviation / largest) / 10;
}

}  // namespace cake
