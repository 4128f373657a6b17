#include "ddraw/ticker/typewriter_window.h"

#include <cmath>

#include "base/text.h"
#include "platform/message_box.h"

namespace ticker {
namespace {

constexpr int widestLine = 620;
constexpr double shortestTickMilliseconds = 10;

}  // namespace

TypewriterWindow::TypewriterWindow(runtime::Session& session, const Alternative& alternative, Run run)
    : RiddleWindow(session, alternative, std::move(run), true), font_(platform::Font{}.withCellHeight(25)) {}

void TypewriterWindow::beginText(const Item& item) {
    double widest = 0;
    for (const std::string& line : item.lines) {
        widest = std::max(widest, front().textWidth(font_, line));
        if (widest <= widestLine) continue;
        platform::messageBox("line too long\n" + line, "6ticker");
        cancel();
    }
    const double height = front().textHeight(font_) * static_cast<double>(item.lines.size());
    lineStart_ = {std::max(8.0, (ddraw::designWidth - 1 - widest) / 2), std::max(30.0, 180 - height)};
    const platform::Point corner = (lineStart_ - platform::PointF{12, 4}).rounded();
    const platform::Size size{ddraw::RoundHalfEven(widest) + 24, ddraw::RoundHalfEven(height) + 8};
    front().Rectangle(platform::Rect::at(corner, size), colours_.prompt, colours_.background);

    text_ = base::characters(item.text("\n"));
    written_ = 0;
    line_.clear();
}

void TypewriterWindow::runText() {
    timer_.start(std::max<double>(std::trunc(1000 * alternative_.charSeconds), shortestTickMilliseconds));
}

void TypewriterWindow::writeCharacter() {
    if (++written_ > std::ssize(text_)) return textOver();
    const std::string& character = text_[written_ - 1];
    if (character == "\n") {
        lineStart_.y += front().textHeight(font_);
        line_.clear();
    } else {
        // The whole line again, so that its characters are spaced as they were measured.
        line_ += character;
        front().TextOpaque(font_, line_, lineStart_, colours_.text, colours_.background);
    }
}

}  // namespace ticker
