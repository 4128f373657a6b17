#pragma once

#include "ddraw/framework/play_window.h"
#include "ddraw/tally/scene.h"

namespace tally {

/// Runs the conveyor, first for the practice if there is one, and passes keys and clicks to it.
class BeltWindow : public ddraw::PlayWindow {
public:
    BeltWindow(runtime::Session& session, const Alternative& alternative, int variant);

    void FrameStep() override;

private:
    void onActivate() override { StartConveyorRun(); }
    void onContinue() override;
    void onKey(platform::KeyEvent& key) override;
    void onPress(platform::Point at) override;
    formats::TaskCountRecord progress() const override { return conveyor_.progress(); }

    void StartConveyorRun();
    void endRun();
    void operate(Button button);

    const Alternative& alternative_;
    Scene scene_;
    Conveyor conveyor_;
};

}  // namespace tally
