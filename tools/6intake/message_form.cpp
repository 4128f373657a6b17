#include "tools/6intake/message_form.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/message_box.h"

namespace intake {
namespace {

using namespace platform;

// In design pixels.
constexpr int leastTextWidth = 140;
constexpr int titleHeight = 20;
constexpr int bodyHeight = 86;
constexpr Size buttonSize{65, 24};

/// The lines of the message as the form shows them: a refusal that names files has a line for each, and a line
/// that would make the form wider than most of the screen is wrapped. Where the lines would make the form higher than
/// the screen, they take more of its width, then smaller letters, so that the last line and OK are always seen.
MessageText messageLines(const runtime::Scale& scale, const std::string& message) {
    const Font font = scale.font(pointSize);
    const Size screen = scale.screen();
    // The form is a fifth wider than its text, and its lines after the first make it higher than its title and body.
    const Size room{screen.width * 5 / 6, screen.height - toPixel(scale.scaleY(titleHeight + bodyHeight))};
    return fitMessage(message, font, screen.width * 3 / 4, room);
}

int moreHeight(const MessageText& text) {
    return textHeight(text.font) * (static_cast<int>(text.lines.size()) - 1);
}

class MessageForm : public Form {
public:
    MessageForm(const runtime::Scale& scale, Rect area, const std::string& title, const MessageText& text)
        : Form(area) {
        const Font font = scale.font(pointSize);
        const auto down = [&](int y) { return toPixel(scale.scaleY(y)); };
        const int buttonWidth = toPixel(scale.scaleX(buttonSize.width));
        // Each line after the first moves the button down.
        const int more = moreHeight(text);
        setTitle(title);
        setBackColour(colours::window);
        title_.setLook({.bounds = {0, 0, area.width, down(titleHeight)},
                        .text = ' ' + title,
                        .font = font,
                        .textColour = colours::white,
                        .backColour = colours::darkBlue,
                        .middle = true});
        message_.setLook({.bounds = {0, down(titleHeight + 16), area.width, down(20) + more},
                          .text = base::join(text.lines, "\n"),
                          .font = text.font,
                          .align = Alignment::Centre});
        ok_.setLook({.bounds = {(area.width - buttonWidth) / 2, down(titleHeight + 53) + more, buttonWidth,
                                down(buttonSize.height)},
                     .text = "OK",
                     .font = font});
        ok_.onClick = [this] { close(); };
        ok_.setFocus();
    }

private:
    void onPaint() override { canvas().frameRect(Rect::at({}, bounds().size()), colours::darkBlue); }
    void onCloseRequest() override { close(); }

    Label title_{*this};
    Label message_{*this};
    Button ok_{*this};
};

}  // namespace

void FormMsgBox(const runtime::Scale& scale, const std::string& title, const std::string& message) {
    const Font font = scale.font(pointSize);
    const MessageText text = messageLines(scale, message);
    const int width = std::max({textWidth(text.font, base::join(text.lines, "\n")), textWidth(font, title),
                                toPixel(scale.scaleX(leastTextWidth))});
    const Size size{
        std::min(width + width / 5, scale.screen().width),
        std::min(toPixel(scale.scaleY(titleHeight + bodyHeight)) + moreHeight(text), scale.screen().height)};
    const Point corner{(scale.screen().width - size.width) / 2, (scale.screen().height - size.height) / 2};
    MessageForm(scale, Rect::at(corner, size), title, text).showModal();
}

}  // namespace intake
