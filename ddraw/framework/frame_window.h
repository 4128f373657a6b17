#pragma once

#include <optional>

#include "ddraw/framework/display_device.h"

namespace ddraw {

/// A window whose picture moves: while it is running, frames follow each other at a fixed pace, and input and timers
/// are served between them. Otherwise it waits without using the processor.
class FrameWindow : public platform::Form {
public:
    /// The design grid lies in the middle of `playArea` (the whole screen without one) at 4:3, or stretched over
    /// all of it when `windowed`.
    explicit FrameWindow(platform::Colour background, std::optional<platform::Rect> playArea = {},
                         bool windowed = false);

    /// Moves everything on by one frame and draws it on front().
    virtual void FrameStep() {}

protected:
    void startFrames();
    void stopFrames() { runActive_ = false; }
    bool runActive() const { return runActive_; }

    DisplayDevice& display() { return display_; }
    DrawSurface& front() { return display_.front(); }
    const Viewport& view() const { return display_.view(); }

private:
    void runFrames();

    DisplayDevice display_;
    bool runActive_ = false;
    bool looping_ = false;
};

}  // namespace ddraw
