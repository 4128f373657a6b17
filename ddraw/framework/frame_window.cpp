#include "ddraw/framework/frame_window.h"

#include <utility>

#include "platform/application.h"

namespace ddraw {

FrameWindow::FrameWindow(platform::Colour background, std::optional<platform::Size> windowSize)
    : display_(windowSize ? DisplayDevice::OpenWindowed(*this, *windowSize, background)
                          : DisplayDevice::OpenFullScreen(*this, background)) {}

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
