#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/message_box.h"

namespace platform {

/// The form behind messageBox.
class MessageForm : public Form {
public:
    MessageForm(const std::string& text, const std::string& title, MessageIcon icon);
    /// The whole message.
    const std::string& text() const { return message_; }
    /// The lines that the box shows.
    std::vector<std::string> lines() const;
    /// Where the box shows them, in the form's pixels.
    Rect textBounds() const { return text_.bounds(); }
    const Font& textFont() const { return text_.look().font; }

private:
    MessageForm(const std::string& text, const std::string& title, MessageIcon icon, const MessageText& fitted);
    void onCloseRequest() override { close(); }

    std::string message_;
    Label heading_;
    Label text_;
    Button ok_;
};

}  // namespace platform
