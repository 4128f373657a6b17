#pragma once

#include "ddraw/bouncer/alternative.h"
#include "ddraw/framework/play_window.h"

namespace bouncer {

/// Shows the game and moves the paddle with the mouse.
class CourtWindow : public ddraw::PlayWindow {
public:
    CourtWindow(runtime::Session& session, const Alternative& alternative);
    ~CourtWindow() override;

    void FrameStep() override;

private:
    void onActivate() override { ResetRun(); }
    void onContinue() override;
    void onPress(platform::Point) override;
    formats::TaskCountRecord progress() const override { return game_.progress(); }

    void ResetRun();
    void endRun();
    void react(Game::Event event);
    int paddleX() const;
    void confinePointer();

    void drawCourt();
    void DrawStatus();
    void DrawRoundCounter();
    void ShowPlayFrame(bool withBall);

    const Alternative& alternative_;
    const runtime::Palette& palette_;
    Game game_;
    ddraw::DrawSurface workSurface_;
};

}  // namespace bouncer
