#pragma once

#include "ddraw/ticker/riddle_window.h"

namespace ticker {

/// Runs the riddle across the screen in one line.
class ScrollWindow : public RiddleWindow {
public:
    ScrollWindow(runtime::Session& session, const Alternative& alternative, Run run);

    void FrameStep() override;

private:
    ddraw::DrawSurface& scene() override { return workSurface_; }
    void beginText(const Item& item) override;
    void runText() override { startFrames(); }
    void stopText() override { stopFrames(); }
    double shownShare() const override { return scroller_.shownShare(); }
    void onKey(platform::KeyEvent& key) override;

    bool steerAllowed() const { return alternative_.options.has(Option::SteerAllowed); }
    void DrawSpeedLabels();
    void DrawSpeedPointer();

    Scroller scroller_;
    const platform::Font font_;
    ddraw::DrawSurface workSurface_;
    /// The text is set once; a frame only copies the part in view.
    std::optional<ddraw::DrawSurface> strip_;
};

}  // namespace ticker
