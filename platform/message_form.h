#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/message_box.h"

namespace platform {

/// The form behind messageBox.
class MessageForm : public Form {
public:
    MessageForm(const std::string& text, const std::string& title, MessageIcon icon);
    const std::string& text() const { return text_.text(); }

private:
    void onCloseRequest() override { close(); }

    Label heading_;
    Label text_;
    Button ok_;
};

}  // namespace platform
