#include "exercises/6jumble/command_labels.h"

namespace jumble {

CommandLabels::CommandLabels(runtime::ExerciseForm& form, const std::string& keys,
                             const std::function<runtime::DesignRect(int)>& place, std::function<void(int)> pressed) {
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        runtime::LabelButton& label = labels_.emplace_back(form, form.buttonLook(place(i), std::string(1, keys[i])));
        label.onMouseDown = [this, i](const platform::MouseEvent&) { paint(i, true); };
        label.onMouseUp = [this, i](const platform::MouseEvent&) { paint(i, false); };
        label.onClick = [pressed, i] { pressed(i); };
        label.onDoubleClick = [pressed, i] { pressed(i); };
    }
}

void CommandLabels::show() {
    for (int i = 0; i < static_cast<int>(labels_.size()); ++i) {
        paint(i, false);
        labels_[i].show();
    }
}

void CommandLabels::hide() {
    for (runtime::LabelButton& label : labels_) label.hide();
}

void CommandLabels::paint(int index, bool pressed) {
    runtime::LabelButton& label = labels_[index];
    runtime::paintLabelButton(label.canvas(), label.canvas().bounds(), label.text(), label.font(), pressed);
}

}  // namespace jumble
