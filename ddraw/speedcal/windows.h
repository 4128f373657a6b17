#pragma once

#include "ddraw/framework/frame_window.h"
#include "ddraw/speedcal/texts.h"
#include "platform/controls.h"
#include "runtime/run/palette.h"

namespace speedcal {

/// Says what is going to happen. It closes for the measurement to start, and ends the program on a cancel.
class IntroWindow : public platform::Form {
public:
    explicit IntroWindow(Language language);

private:
    void onKeyDown(platform::KeyEvent& key) override;
    void onCloseRequest() override;

    platform::Button okButton_;
    platform::Button cancelButton_;
};

/// Lets the balls fall. Esc ends the program.
class MeasureWindow : public ddraw::FrameWindow {
public:
    MeasureWindow(const runtime::Palette& palette, base::Random& random,
                  std::function<void(const Measurement&)> onDone);

private:
    void onActivate() override;
    void onKeyDown(platform::KeyEvent& key) override;
    void FrameStep() override;

    const runtime::Palette& palette_;
    base::Random& random_;
    std::function<void(const Measurement&)> onDone_;
    std::optional<Measurement> measurement_;
};

}  // namespace speedcal
