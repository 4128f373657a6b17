#pragma once

#include <deque>
#include <functional>
#include <string>

#include "runtime/form/buttons.h"
#include "runtime/form/exercise_form.h"

namespace jumble {

/// A row of label buttons, one for each command key, that look pressed while the mouse holds them and give their key
/// when clicked.
class CommandLabels {
public:
    /// `place(i)` is the design rectangle of label i, from 0.
    CommandLabels(runtime::ExerciseForm& form, const std::string& keys,
                  const std::function<runtime::DesignRect(int)>& place, std::function<void(int)> pressed);

    void show();
    void hide();

private:
    void paint(int index, bool pressed);

    std::deque<runtime::LabelButton> labels_;
};

}  // namespace jumble
