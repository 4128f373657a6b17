#include "ddraw/tally/scene.h"

#include "ddraw/framework/decorations.h"

namespace tally {
namespace {

using ddraw::designWidth;
using ddraw::Place;
using platform::Point;
using platform::Rect;

constexpr int pieceTop = 198;
constexpr int beltY = 240;
constexpr int halfOpening = 28;
constexpr int captionTop = 305;
constexpr int boxTop = 327;
constexpr int boxHeight = 32;
constexpr Rect statisticsPanel = Rect::fromEdges(411, 263, 611, 359);
constexpr int arrowLength = 12;
constexpr int arrowHead = 4;

}  // namespace

Scene::Scene(ddraw::DisplayDevice& display, const Alternative& alternative, int variant)
    : front_(display.front()),
      alternative_(alternative),
      texts_(alternative.texts),
      variantRow_(variant - 1),
      leftToRight_(!alternative.options.has(Option::RightToLeft)),
      checkX_(leftToRight_ ? 336 : 304),
      scaleLeft_(leftToRight_ ? 139 : 114),
      workSurface_(display.NewSurface(ddraw::designArea.size(), colour(Background))),
      spriteSurface_(display.DDLoadBitmap(
          alternative.bitmapPath, {pieceWidth * alternative.belt.pieceTypes, pieceHeight * alternative.variantRows})) {}

int Scene::widthOf(const std::string& text) const {
    return ddraw::RoundHalfEven(workSurface_.textWidth(smallFont_, text));
}

Rect Scene::buttonBounds(Button button) const {
    const int width = std::max(widthOf(texts_.speed), widthOf(texts_.reject)) + 30;
    return {160 + static_cast<int>(button) * (width + 10), 410, width, 30};
}

void Scene::drawPiece(ddraw::DrawSurface& surface, int type, platform::PointF at) const {
    if (type == noPiece) return;
    const Rect cell{(type - 1) * pieceWidth, variantRow_ * pieceHeight, pieceWidth, pieceHeight};
    surface.BlitDrawSurface(spriteSurface_, cell, at);
}

void Scene::drawBackground() {
    workSurface_.FillAll(colour(Background));
    drawn_.reset();
    workSurface_.Line({0, beltY}, {designWidth, beltY}, colour(Lines));
    for (const int x : {checkX_ - halfOpening, checkX_ + halfOpening}) {
        workSurface_.Line({x, beltY}, {x, beltY + 8}, colour(Lines));
    }
    drawHeadlines();
    drawCaptions();
    drawButtons();
}

void Scene::drawTitle(const std::string& title, int right) {
    workSurface_.TextInRect(smallFont_, title, Rect::fromEdges(300, 3, right, 26), colour(Lines), Place::Right);
}

void Scene::drawHeadlines() {
    const int half = widthOf(texts_.headline) / 2 + 7;
    const Rect frame = Rect::fromEdges(checkX_ - half, 80, checkX_ + half, 112);
    workSurface_.Rectangle(frame, colour(Frames), colour(Background));
    workSurface_.TextInRect(smallFont_, texts_.headline, frame, colour(Lines), Place::Middle);
    workSurface_.TextOutCentred(smallFont_, texts_.secondLine, 2 * checkX_, 120, colour(Lines));
    drawPiece(workSurface_, goodPiece, {checkX_ - pieceWidth / 2, 150});
}

void Scene::drawCaptions() {
    workSurface_.TextAt(smallFont_, "sec", {leftToRight_ ? 56 : 46, captionTop}, colour(Captions));
    const int middle = scaleLeft_ + ddraw::speedScaleSize.width / 2;
    workSurface_.TextOutCentred(smallFont_, texts_.speed, 2 * middle, captionTop, colour(Captions));
    for (const int side : {-1, 1}) {
        const Point tail{middle + side * (widthOf(texts_.speed) / 2 + 6), 314};
        drawArrow(workSurface_, tail, tail + Point{side * arrowLength, 0}, arrowHead, colour(Lines));
    }
    drawArrow(workSurface_, {checkX_, 307}, {checkX_, 320}, arrowHead, colour(Lines));
}

void Scene::drawButtons() {
    const int speedWidth = widthOf(texts_.speed);
    const auto draw = [&](Rect bounds, const std::string& text, int textX, Point tail, Point toTip) {
        constexpr platform::Colour ink = platform::colours::buttonText;
        DrawButtonFace(workSurface_, bounds);
        workSurface_.TextAt(smallFont_, text, {textX, bounds.centre().y - workSurface_.textHeight(smallFont_) / 2},
                            ink);
        drawArrow(workSurface_, tail, tail + toTip, arrowHead, ink);
    };

    const Rect slower = buttonBounds(Button::Slower);
    const Point slowerText = slower.centre() + Point{5 - speedWidth / 2, 0};
    draw(slower, texts_.speed, slowerText.x, slowerText - Point{3, 0}, {-arrowLength, 0});

    const Rect faster = buttonBounds(Button::Faster);
    const Point fasterText = faster.centre() - Point{10 + speedWidth / 2, 0};
    draw(faster, texts_.speed, fasterText.x, faster.centre() + Point{speedWidth / 3 + 5, 0}, {arrowLength, 0});

    const Rect reject = buttonBounds(Button::Reject);
    draw(reject, texts_.reject, reject.x + 10, {reject.right() - 10, reject.centre().y - 7}, {0, 13});
}

void Scene::drawPanel(const Panel& panel) {
    const Rect secondsBox{19, boxTop, leftToRight_ ? 96 : 76, boxHeight};
    workSurface_.Rectangle(secondsBox, colour(Frames), colour(Background));
    workSurface_.TextInRect(smallFont_, std::to_string(panel.seconds), secondsBox, colour(Lines), Place::Middle);
    DrawSpeedScale(workSurface_, {scaleLeft_, boxTop}, panel.speedLevel, colour(Frames), colour(Background));
    drawOpening(panel);
    if (!drawn_ || drawn_->counters != panel.counters) drawCounters(panel.counters);
    drawn_ = panel;
}

void Scene::drawOpening(const Panel& panel) {
    workSurface_.Line({checkX_ - halfOpening + 1, beltY}, {checkX_ + halfOpening, beltY},
                      colour(panel.rejecting ? Background : Lines));
    const Rect tray{checkX_ - pieceWidth / 2, 260, pieceWidth, pieceHeight};
    workSurface_.fill(tray, colour(Background));
    drawPiece(workSurface_, panel.trayPiece, tray.topLeft());

    const Rect box{checkX_ - 60, boxTop, 120, boxHeight};
    workSurface_.Rectangle(box, colour(Frames), colour(panel.rejecting ? RejectBox : IdleRejectBox));
    if (panel.rejecting) workSurface_.TextInRect(smallFont_, texts_.reject, box, colour(RejectText), Place::Middle);
}

void Scene::drawCounters(const Counters& counters) {
    const std::array values{counters.piecesSeen, counters.piecesRejected, counters.falseRejects, counters.piecesPassed,
                            counters.missedDefects};
    workSurface_.Rectangle(statisticsPanel, colour(Frames), colour(Background));
    Rect row = Rect::fromEdges(423, 270, 600, 286);
    for (size_t i = 0; i < values.size(); ++i, row.y += row.height) {
        workSurface_.TextInRect(smallFont_, texts_.statistics[i], row, colour(Lines));
        workSurface_.TextInRect(smallFont_, std::to_string(values[i]), row, colour(Lines), Place::Right);
    }
}

void Scene::PresentConveyorFrame(const Conveyor& conveyor) {
    if (drawn_ != conveyor.panel()) drawPanel(conveyor.panel());
    front_.BlitDrawSurface(workSurface_, {});
    double travelled = conveyor.beltPosition();
    for (const int type : conveyor.slots()) {
        drawPiece(front_, type, {leftToRight_ ? travelled - pieceWidth : designWidth - travelled, pieceTop});
        travelled += pieceWidth;
    }
}

}  // namespace tally
