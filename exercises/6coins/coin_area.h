#pragma once

#include <optional>
#include <vector>

#include "exercises/6coins/money.h"
#include "exercises/6coins/parameters.h"
#include "runtime/form/exercise_form.h"

namespace coins {

/// What a click on the counter does.
enum class CounterClicks {
    /// Takes the piece back to the offer.
    TakeBack,
    /// Nothing: the pieces laid stay where they are.
    Ignored,
};

/// The pieces of a task on a form: below design y 180 the offer, laid out in rows, above it the counter. A click
/// moves a piece from the one to the other. All places are screen pixels.
class CoinArea {
public:
    struct Style {
        /// The counter is a box in the counter colour, which also erases pieces taken from it.
        bool counterBox = false;
        CounterClicks counterClicks = CounterClicks::TakeBack;
    };

    CoinArea(runtime::ExerciseForm& form, const Parameters& parameters, const Style& style);

    /// Draws the counter box, if the style has one.
    void drawCounter();
    /// Lays out and draws the pieces in the offer, with an empty counter.
    void lay(const Pieces& pieces);
    /// A click at a screen pixel: moves the piece hit, if any.
    void click(platform::Point at);
    /// The first piece whose offer place is hit; a click just inside its rim misses.
    std::optional<int> hitInOffer(platform::Point at) const;
    /// Takes every piece back from the counter; the next laid takes the first place again.
    void takeAllBack();

    const Pieces& pieces() const { return pieces_; }
    long shownSum() const { return shownSum_; }
    long laidSum() const;
    int laidCount() const;
    /// For each piece, the x of its counter place if it lies there.
    std::vector<std::optional<double>> counterPlaces() const;

    platform::PointF offerCentre(int piece) const;
    int radius(int piece) const;
    int radiusOfKind(int kind) const;
    /// Draws a piece of this kind with its centre there, turned as the alternative allows.
    void drawPiece(int kind, platform::PointF centre);
    double dividerPixelY() const { return dividerPixelY_; }
    double leftEdgePixelX() const { return leftEdgePixelX_; }

private:
    struct Piece {
        int kind = 0;
        platform::PointF offer;
        std::optional<platform::PointF> counter;
        bool laid = false;
    };

    void erase(platform::PointF centre, int radius, platform::Colour colour);
    std::optional<int> hit(platform::Point at, bool onCounter) const;
    void resetCounter();

    runtime::ExerciseForm& form_;
    const Parameters& parameters_;
    Style style_;
    double dividerPixelY_;
    double leftEdgePixelX_;
    double rightEdgePixelX_;
    int slackPixels_;
    Pieces pieces_;
    std::vector<Piece> places_;
    long shownSum_ = 0;
    // Where the next piece laid goes.
    int layRow_ = 0;
    double layLastX_ = 0;
    double layLastRadius_ = 0;
    double rowOffset_ = 0;
    double rowMaxRadius_ = 0;
};

}  // namespace coins
