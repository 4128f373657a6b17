#include "ddraw/framework/frame_window.h"

#include <utility>

#include "platform/application.h"

namespace ddraw {

FrameWindow::FrameWindow(platform::Colour background, std::optional<platform::Rect> playArea, bool windowed)
    : display_(!playArea  ? DisplayDevice::OpenFullScreen(*this, background)
               : windowed ? DisplayDevice::OpenWindowed(*this, *playArea, background)
                          : DisplayDevice::OpenFullScreen(*this, *playArea, background)) {}

void FrameWindow::startFrames() {
    runActive_ = true;
    if (!std::exchange(looping_, true)) platform::post([this] { runFrames(); });
}

void FrameWindow::runFrames() {
    while (runActive_) {
        FrameStep();
        display_.ShowFrame();
        platform::processEvents();
    }
    looping_ = false;
}

}  // namespace ddraw
