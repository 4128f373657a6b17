#include "platform/message_box.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/event_loop.h"
#include "platform/message_form.h"

namespace platform {
namespace {

/// The box grows with the screen, like everything else that the client reads.
int unit() {
    return std::max(12, screenSize().height / 50);
}

Font messageFont() {
    return Font{}.withCharacterHeight(unit());
}

Rect boxBounds(const std::string& text) {
    const Size screen = screenSize();
    const int width =
        std::clamp(textWidth(messageFont(), text), 18 * unit(), std::max(18 * unit(), screen.width * 3 / 4));
    const int lines = static_cast<int>(wrapText(messageFont(), text, width).size());
    const Size box{width + 3 * unit(), std::min(screen.height, lines * textHeight(messageFont()) + 7 * unit())};
    return Rect::at({(screen.width - box.width) / 2, (screen.height - box.height) / 2}, box);
}

}  // namespace

MessageForm::MessageForm(const std::string& text, const std::string& title, MessageIcon icon)
    : Form(boxBounds(text)), heading_(*this), text_(*this), ok_(*this) {
    const int u = unit();
    const Size size = bounds().size();
    setTitle(title.empty() ? "Velmora" : title);
    setBackColour({245, 245, 245});
    canvas().fillRect({0, 0, size.width, 2 * u}, icon == MessageIcon::Error ? Colour{150, 30, 30} : colours::highlight);
    canvas().frameRect(canvas().bounds(), colours::buttonDarkShadow);

    const int margin = u * 3 / 2;
    heading_.setLook({.bounds = {margin, 0, size.width - 3 * u, 2 * u},
                      .text = this->title(),
                      .font = messageFont(),
                      .textColour = colours::white,
                      .middle = true});
    text_.setLook(
        {.bounds = {margin, 3 * u, size.width - 3 * u, size.height - 7 * u}, .text = text, .font = messageFont()});
    ok_.setLook(
        {.bounds = {size.width / 2 - 3 * u, size.height - 3 * u, 6 * u, 2 * u}, .text = "OK", .font = messageFont()});
    ok_.clickedByEscape = true;
    ok_.onClick = [this] { close(); };
    ok_.setFocus();
}

void messageBox(const std::string& text, const std::string& title, MessageIcon icon) {
    MessageForm form(text, title, icon);
    // What was typed ahead must not close a message that nobody has seen.
    discardInput();
    EventLoop::instance().runMessage(form);
}

}  // namespace platform
