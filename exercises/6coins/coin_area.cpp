#include "exercises/6coins/coin_area.h"

#include <cmath>

#include "base/number.h"
#include "runtime/form/buttons.h"
#include "runtime/run/require.h"

namespace coins {
namespace {

constexpr double dividerDesignY = 180;
constexpr double pictureScale = 4;

double jitteredY(base::Random& random, double radius, double rowOffset, int row) {
    return base::roundHalfEven(random.unit() * 6 + radius + 2 * rowOffset + 3 + 4 * row);
}

}  // namespace

CoinArea::CoinArea(runtime::ExerciseForm& form, const Parameters& parameters, const Style& style)
    : form_(form),
      parameters_(parameters),
      style_(style),
      dividerPixelY_(form.scale().mapY(dividerDesignY)),
      leftEdgePixelX_(form.scale().mapX(2)),
      rightEdgePixelX_(form.scale().playArea().right() - form.scale().scaleX(2)),
      slackPixels_(static_cast<int>(base::roundHalfEven(form.scale().scaleX(2)))) {}

int CoinArea::radiusOfKind(int kind) const {
    return static_cast<int>(base::roundHalfEven(form_.scale().scaleMin(base::at(parameters_.currency.radii, kind))));
}

int CoinArea::radius(int piece) const {
    return radiusOfKind(base::at(places_, piece).kind);
}

platform::PointF CoinArea::offerCentre(int piece) const {
    return base::at(places_, piece).offer;
}

void CoinArea::drawPiece(int kind, platform::PointF centre) {
    const double angle = parameters_.has(Option::Upright) ? 0 : std::floor(form_.session().random.unit() * 12) * 30;
    form_.zpaint(base::at(parameters_.currency.pictures, kind), {.at = centre,
                                                                 .colour = static_cast<int>(Slot::Pieces),
                                                                 .scale = form_.scale().scaleMin(pictureScale),
                                                                 .angle = angle,
                                                                 .fill = false,
                                                                 .lineWidth = form_.scale().pixelSize()});
}

void CoinArea::drawCounter() {
    if (!style_.counterBox) return;
    const platform::Rect play = form_.scale().playArea();
    form_.canvas().fillBox(form_.sketch().at({0, 0}), {static_cast<double>(play.right()), dividerPixelY_},
                           form_.colour(Slot::Counter));
}

void CoinArea::lay(const Pieces& pieces) {
    base::Random& random = form_.session().random;
    pieces_ = pieces;
    places_.clear();
    shownSum_ = 0;
    int row = 0;
    double rowOffset = 0;
    double rowMaxRadius = 0;
    for (size_t a = 0; a < pieces.size(); ++a) {
        const int kind = pieces[a];
        const double r = radiusOfKind(kind);
        double x = r + leftEdgePixelX_;
        if (a > 0) {
            x = places_.back().offer.x + radiusOfKind(places_.back().kind) + r;
            if (x >= rightEdgePixelX_ - r) {
                ++row;
                x = r + leftEdgePixelX_;
                rowOffset += rowMaxRadius;
                rowMaxRadius = 0;
            }
        }
        rowMaxRadius = std::max(rowMaxRadius, r);
        const double y = dividerPixelY_ + jitteredY(random, r, rowOffset, row);
        places_.push_back({.kind = kind, .offer = {x, y}});
        drawPiece(kind, {x, y});
        shownSum_ += parameters_.currency.value(kind);
    }
    resetCounter();
}

void CoinArea::resetCounter() {
    rowOffset_ = rowMaxRadius_ = 0;
    layRow_ = 0;
    layLastX_ = form_.scale().mapX(0);
    layLastRadius_ = 0;
    for (Piece& piece : places_) {
        piece.counter.reset();
        piece.laid = false;
    }
}

std::optional<int> CoinArea::hit(platform::Point at, bool onCounter) const {
    for (int i = 0; i < std::ssize(places_); ++i) {
        const Piece& piece = places_[static_cast<size_t>(i)];
        if (onCounter && !piece.counter) continue;
        const platform::PointF centre = onCounter ? *piece.counter : piece.offer;
        const double dx = centre.x - at.x;
        const double dy = centre.y - at.y;
        const double reach = radius(i) - slackPixels_;
        if (dx * dx + dy * dy < reach * reach) return i;
    }
    return std::nullopt;
}

std::optional<int> CoinArea::hitInOffer(platform::Point at) const {
    return hit(at, false);
}

void CoinArea::erase(platform::PointF centre, int radius, platform::Colour colour) {
    form_.canvas().circle(centre + platform::PointF{1, 1}, radius, colour, colour);
}

void CoinArea::click(platform::Point at) {
    const runtime::Place place(form_.session(), "module1:münzclick");
    if (at.y < dividerPixelY_) {
        if (style_.counterClicks == CounterClicks::Ignored) return;
        const std::optional<int> found = hit(at, true);
        if (!found || !places_[static_cast<size_t>(*found)].laid) return;
        Piece& piece = places_[static_cast<size_t>(*found)];
        erase(*piece.counter, radius(*found), form_.colour(style_.counterBox ? Slot::Counter : Slot::Background));
        drawPiece(piece.kind, piece.offer);
        piece.laid = false;
        return;
    }
    const std::optional<int> found = hit(at, false);
    if (!found || places_[static_cast<size_t>(*found)].laid) return;
    Piece& piece = places_[static_cast<size_t>(*found)];
    const double r = radius(*found);
    if (!piece.counter) {
        double x = layLastX_ + layLastRadius_ + r;
        if (x >= rightEdgePixelX_ - r) {
            ++layRow_;
            x = r + leftEdgePixelX_;
            rowOffset_ += rowMaxRadius_;
            rowMaxRadius_ = 0;
        }
        layLastX_ = x;
        layLastRadius_ = r;
        rowMaxRadius_ = std::max(rowMaxRadius_, r);
        piece.counter = platform::PointF{x, dividerPixelY_ - jitteredY(form_.session().random, r, rowOffset_, layRow_)};
    }
    erase(piece.offer, static_cast<int>(r), form_.colour(Slot::Background));
    drawPiece(piece.kind, *piece.counter);
    piece.laid = true;
}

void CoinArea::takeAllBack() {
    for (int i = 0; i < std::ssize(places_); ++i) {
        Piece& piece = places_[static_cast<size_t>(i)];
        if (!piece.counter) continue;
        erase(*piece.counter, radius(i), form_.colour(Slot::Counter));
        drawPiece(piece.kind, piece.offer);
    }
    resetCounter();
}

long CoinArea::laidSum() const {
    long sum = 0;
    for (const Piece& piece : places_) {
        if (piece.laid) sum += parameters_.currency.value(piece.kind);
    }
    return sum;
}

int CoinArea::laidCount() const {
    int count = 0;
    for (const Piece& piece : places_) count += piece.laid;
    return count;
}

std::vector<std::optional<double>> CoinArea::counterPlaces() const {
    std::vector<std::optional<double>> xs;
    for (const Piece& piece : places_) {
        xs.push_back(piece.laid ? std::optional(piece.counter->x) : std::nullopt);
    }
    return xs;
}

}  // namespace coins
