#pragma once

#include <deque>
#include <string>

#include "exercises/6dictate/playback.h"
#include "platform/timer.h"
#include "runtime/form/buttons.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/text_block.h"

namespace dictate {

/// The start, pause and back buttons with their key hints, and the bar that shows how far the recording has played.
class PlaybackPanel {
public:
    /// The design row below the buttons.
    static constexpr int buttonsBottom = 118;

    /// Throws when the recording cannot be played.
    PlaybackPanel(runtime::ExerciseForm& form, const runtime::TextBlock& texts, const std::string& soundName);

    void onKey(platform::KeyEvent& key);
    /// Stops the recording and takes the hints and the bar away. The buttons' keys still work.
    void finish();

private:
    using Action = void (Playback::*)();

    void addControl(int row, const std::string& hint, Action action);
    void paintSymbols();
    void act(Action action);
    void UpdateBar();
    void fillBar(double from, double to, platform::Colour colour);

    runtime::ExerciseForm& form_;
    Playback playback_;
    std::deque<runtime::LabelButton> buttons_;
    std::deque<platform::Label> hints_;
    platform::Timer tracker_{[this] { act(&Playback::track); }};
};

}  // namespace dictate
