#include "ddraw/ticker/scroll_window.h"

#include "ddraw/framework/decorations.h"

namespace ticker {
namespace {

namespace key = platform::key;
using Direction = Scroller::Direction;

constexpr platform::Point scaleCorner{460, 40};
constexpr int bandTop = 200;
constexpr int bandHeight = 74;
constexpr int usualTextHeight = 16;

}  // namespace

ScrollWindow::ScrollWindow(runtime::Session& session, const Alternative& alternative, Run run)
    : RiddleWindow(session, alternative, std::move(run), false),
      scroller_(alternative.scrollSpeed, session.speedFactor),
      font_(platform::Font{}.withCellHeight(alternative.textHeight > 0 ? alternative.textHeight : usualTextHeight)),
      workSurface_(display().NewSurface(ddraw::designArea.size(), colours_.background)) {}

void ScrollWindow::beginText(const Item& item) {
    const std::string text = item.text(" ");
    strip_ = display().NewTextSurface(font_, text, colours_.text, colours_.background);
    scroller_.start(front().textWidth(font_, text));
    if (!steerAllowed()) return;
    DrawSpeedLabels();
    DrawSpeedPointer();
}

void ScrollWindow::FrameStep() {
    front().BlitDrawSurface(workSurface_, {});
    front().BlitDrawSurface(*strip_, {0, 0, strip_->bounds().width, bandHeight},
                            {ddraw::designWidth - scroller_.position(), bandTop});
    if (!scroller_.advance()) textOver();
}

void ScrollWindow::onKey(platform::KeyEvent& pressed) {
    RiddleWindow::onKey(pressed);
    // While an answer is typed, the arrows belong to the answer field.
    if (!steerAllowed() || focus()) return;
    if (pressed.code == key::left || pressed.code == key::right) {
        scroller_.changeSpeed(pressed.code == key::left ? -1 : 1);
        DrawSpeedPointer();
    }
    if (pressed.code == key::f2) scroller_.steer(Direction::Back);
    if (pressed.code == key::f3) scroller_.steer(Direction::Still);
    if (pressed.code == key::f4) scroller_.steer(Direction::Forward);
}

void ScrollWindow::DrawSpeedLabels() {
    constexpr int lineHeight = 20;
    const int top = scaleCorner.y - lineHeight;
    int y = top;
    for (const std::string& line : alternative_.texts.steering) {
        workSurface_.TextAt(smallFont_, line, {60, y}, colours_.prompt);
        y += lineHeight;
    }
    const int left = scaleCorner.x;
    const int right = left + ddraw::speedScaleSize.width;
    workSurface_.TextOutCentred(smallFont_, alternative_.texts.speed, left + right, top, colours_.prompt);
    drawArrow(workSurface_, {left + 12, top + 9}, {left, top + 9}, 3, colours_.prompt);
    drawArrow(workSurface_, {right - 12, top + 9}, {right, top + 9}, 3, colours_.prompt);
}

void ScrollWindow::DrawSpeedPointer() {
    DrawSpeedScale(workSurface_, scaleCorner, scroller_.speedLevel(), colours_.prompt, colours_.background);
}

}  // namespace ticker
