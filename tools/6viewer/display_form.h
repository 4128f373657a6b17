#pragma once

#include "runtime/form/exercise_form.h"
#include "tools/6viewer/viewer.h"

namespace viewer {

inline constexpr double viewerPointSize = 8.25;

/// A form of the viewer shown over the browser: Esc and the cancel field close it, the cancel key ends the program.
class DisplayForm : public runtime::ExerciseForm {
public:
    DisplayForm(Viewer& viewer, std::string_view place, bool greyBack = false);

protected:
    Viewer& viewer_;

    void onKey(platform::KeyEvent& key) override;
    /// Every key but Esc and the cancel key.
    virtual void onOtherKey(platform::KeyEvent&) {}
    /// Esc or the cancel field: stops what the form is busy with, then closes it.
    virtual void leave() { close(); }
    [[noreturn]] void onCancel() override;

private:
    runtime::CancelButton cancelField_;
};

/// Asks a question that Yes or No answers.
bool askYesNo(const runtime::Scale& scale, const std::string& title, const std::string& question);

}  // namespace viewer
