#include "tools/6intake/message_form.h"

#include <algorithm>

#include "platform/controls.h"
#include "platform/form.h"

namespace intake {
namespace {

using namespace platform;

// In design pixels.
constexpr int leastTextWidth = 140;
constexpr int titleHeight = 20;
constexpr int bodyHeight = 86;
constexpr Size buttonSize{65, 24};

class MessageForm : public Form {
public:
    MessageForm(const runtime::Scale& scale, Rect area, const std::string& title, const std::string& message)
        : Form(area) {
        const Font font = scale.font(pointSize);
        const auto down = [&](int y) { return toPixel(scale.scaleY(y)); };
        const int buttonWidth = toPixel(scale.scaleX(buttonSize.width));
        setTitle(title);
        setBackColour(colours::window);
        title_.setLook({.bounds = {0, 0, area.width, down(titleHeight)},
                        .text = ' ' + title,
                        .font = font,
                        .textColour = colours::white,
                        .backColour = colours::darkBlue,
                        .middle = true});
        message_.setLook({.bounds = {0, down(titleHeight + 16), area.width, down(20)},
                          .text = message,
                          .font = font,
                          .align = Alignment::Centre});
        ok_.setLook(
            {.bounds = {(area.width - buttonWidth) / 2, down(titleHeight + 53), buttonWidth, down(buttonSize.height)},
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
    const int text =
        std::max({textWidth(font, message), textWidth(font, title), toPixel(scale.scaleX(leastTextWidth))});
    const Size size{text + text / 5, toPixel(scale.scaleY(titleHeight + bodyHeight))};
    const Point corner{(scale.screen().width - size.width) / 2, (scale.screen().height - size.height) / 2};
    MessageForm(scale, Rect::at(corner, size), title, message).showModal();
}

}  // namespace intake
