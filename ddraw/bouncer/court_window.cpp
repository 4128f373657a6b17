#include "ddraw/bouncer/court_window.h"

#include "base/text.h"
#include "platform/clock.h"
#include "platform/pointer.h"

namespace bouncer {
namespace {

using ddraw::designHeight;
using ddraw::designWidth;
using platform::Rect;
using Event = Game::Event;

constexpr Rect statusBlock{300, 10, 100, 69};
constexpr Rect roundBlock{590, 3, 49, 19};
/// In the list of continue keys, this code stands for the left mouse button.
constexpr int leftButtonCode = 1;

platform::Font statusFont() {
    return {.family = "MS Sans Serif", .pointSize = 9, .bold = true};
}

std::string_view soundOf(Event event) {
    switch (event) {
        case Event::NewBall:
            return "Ball1.wav";
        case Event::Miss:
            return "Ball3.wav";
        case Event::CameToRest:
            return "Ball4.wav";
        default:
            return "Ball2.wav";
    }
}

}  // namespace

CourtWindow::CourtWindow(runtime::Session& session, const Alternative& alternative)
    : PlayWindow(session, {.background = alternative.palette[Background], .continueLabel = {500, 440, 100, 30}}),
      alternative_(alternative),
      palette_(alternative.palette),
      game_(alternative.physics, 0, session.random, 0),
      workSurface_(display().NewSurface(ddraw::designArea.size(), palette_[Background])) {}

CourtWindow::~CourtWindow() {
    platform::confinePointer({});
    platform::setPointerVisible(true);
}

void CourtWindow::ResetRun() {
    game_ = Game(alternative_.physics, ddraw::taskCount(session_), session_.random, platform::now());
    platform::setPointerVisible(false);
    confinePointer();
    startFrames();
}

void CourtWindow::endRun() {
    stopFrames();
    if (!session_.phase.practice) {
        ddraw::writeRdatOk(session_, game_.progress(), game_.roundCounter(),
                           [this](runtime::Legend& legend) { game_.ComputeResults(legend); });
    }
    front().FillAll(palette_[Background]);
    front().TextInRect(platform::Font{}.withCellHeight(30), session_.texts.practiceEndText, {0, 200, designWidth, 40},
                       palette_[StatusText], ddraw::Place::Centre);
    offerContinue();
    // Behind a wide paddle, the continue label would be out of the pointer's reach.
    platform::confinePointer({});
    platform::setPointerVisible(true);
}

void CourtWindow::onContinue() {
    session_.phase.practice = false;
    ResetRun();
    drawCourt();
}

void CourtWindow::onPress(platform::Point) {
    if (continueOffered() && session_.texts.isContinueKey(leftButtonCode)) proceed();
}

void CourtWindow::FrameStep() {
    const Event event = game_.FrameStep(paddleX(), platform::now());
    if (event == Event::RunOver) return endRun();
    if (event != Event::None) react(event);
    // A missed ball is shown once more, so that one sees where it came down.
    ShowPlayFrame(game_.ballVisible() || event == Event::Miss);
}

void CourtWindow::react(Event event) {
    if (alternative_.options.has(Option::Sounds)) ddraw::play(session_, soundOf(event));
    if (event == Event::NewBall) drawCourt();
    if (event == Event::Hit) DrawStatus();
    // The level may have changed the paddle.
    if (!game_.ballVisible()) confinePointer();
}

int CourtWindow::paddleX() const {
    const int pointerX = view().toDesign(platform::pointerPosition()).rounded().x;
    return std::clamp(pointerX, 0, designWidth - game_.paddleWidth());
}

void CourtWindow::confinePointer() {
    const int right = designWidth - game_.paddleWidth() + 1;
    platform::confinePointer(view().map(Rect::fromEdges(alternative_.physics.minX(), 0, right, designHeight)));
}

void CourtWindow::drawCourt() {
    if (alternative_.physics.sideWalls) {
        for (const int x : {0, designWidth - 1}) workSurface_.fill({x, 0, 1, designHeight}, palette_[Walls]);
    }
    DrawStatus();
    if (session_.has(formats::RunMode::ShowTaskNumber)) DrawRoundCounter();
}

void CourtWindow::DrawStatus() {
    workSurface_.fill(statusBlock, palette_[Background]);
    const auto row = [&](Option option, int y, const std::string& label, int number) {
        if (!alternative_.options.has(option)) return;
        workSurface_.TextExt(statusFont(), label + " " + std::to_string(number), {statusBlock.x, statusBlock.y + y},
                             statusBlock, palette_[StatusText]);
    };
    row(Option::ShowRound, 0, alternative_.roundLabel, game_.roundCounter());
    row(Option::ShowHits, 17, alternative_.hitsLabel, game_.totalHits());
    if (alternative_.physics.levelsAdapt) row(Option::ShowLevel, 35, alternative_.levelLabel, game_.level());
}

void CourtWindow::DrawRoundCounter() {
    const std::string mark = session_.phase.practice ? base::left(session_.texts.practiceTitle, 1) : "";
    workSurface_.fill(roundBlock, palette_[Background]);
    workSurface_.TextInRect(statusFont(), mark + base::format("%d/%d", game_.roundCounter(), game_.taskCount()),
                            roundBlock, palette_[CounterText]);
}

void CourtWindow::ShowPlayFrame(bool withBall) {
    front().BlitDrawSurface(workSurface_, {});
    if (withBall) {
        const int diameter = alternative_.physics.ballDiameter();
        const platform::Colour colour = palette_[game_.ballColour()];
        front().Ellipse({game_.ballX(), game_.ballY(), diameter, diameter}, colour, colour);
    }
    const Rect paddle{paddleX(), designHeight - paddleHeight, game_.paddleWidth(), paddleHeight};
    front().Rectangle(paddle, palette_[Paddle], palette_[Background]);
}

}  // namespace bouncer
