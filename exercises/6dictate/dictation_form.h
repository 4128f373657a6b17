#pragma once

#include <optional>

#include "exercises/6dictate/comparison.h"
#include "exercises/6dictate/playback_panel.h"
#include "runtime/form/exercise_form.h"

namespace dictate {

/// Presents one item, takes the typed text, and shows it again with its wrong words marked.
class DictationForm : public runtime::ExerciseForm {
public:
    DictationForm(runtime::Session& session, const Parameters& parameters, const runtime::TextBlock& texts,
                  const Item& item);

    const Outcome& outcome() const { return outcome_; }

private:
    void onActivate() override;
    void onKey(platform::KeyEvent& key) override;

    void DisplayPicture();
    void addPlayback();
    void limitLines();
    void feedback();
    std::string comment() const;
    void drawMarkedInput();

    const Parameters& parameters_;
    const runtime::TextBlock& texts_;
    const Item& item_;
    double startTime_ = 0;
    Outcome outcome_;

    std::optional<PlaybackPanel> playback_;
    platform::Label target_;
    platform::TextBox input_;
    platform::Label comment_;
    runtime::LabelButton ok_;
};

}  // namespace dictate
