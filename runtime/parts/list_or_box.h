#pragma once

#include <functional>

#include "platform/controls.h"
#include "runtime/form/buttons.h"
#include "runtime/parts/choice_list.h"
#include "runtime/parts/countdown.h"

namespace runtime {

/// A task that is answered either by choosing in a list or by typing into a box, against a clock and with a help
/// button. The parts stay the form's; this only ties together what every such form does with them alike.
struct ListOrBox {
    ChoiceList& list;
    platform::TextBox& box;
    Countdown& clock;
    LabelButton& help;

    /// What OK, Enter and the end of the time do while the client answers: where the list is open its framed entry
    /// is chosen (the list's own call judges it), else `judgeTyped` judges what is typed.
    void take(const std::function<void()>& judgeTyped) const {
        if (list.isOpen()) return list.choose();
        judgeTyped();
    }

    /// Judging begins: the clock stops, the box takes nothing more and the help goes.
    void stop() const {
        clock.stop();
        box.setEnabled(false);
        help.hide();
    }

    /// After a help the keys go to the box again, where it is shown.
    void refocus() const {
        if (box.visible()) box.setFocus();
    }
};

}  // namespace runtime
