#include "platform/message_box.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "platform/application.h"
#include "platform/event_loop.h"
#include "platform/message_form.h"

namespace platform {
namespace {

/// The em of ordinary controls' letters: a message is never set smaller.
constexpr int leastCharacterPixels = 11;

/// The box grows with the screen, like everything else that the client reads.
int unit() {
    return std::max(12, screenSize().height / 50);
}

Font messageFont() {
    return Font{}.withCharacterHeight(unit());
}

int characterPixels(const Font& font) {
    return static_cast<int>(std::lround(font.pointSize * 96 / 72));
}

MessageText wrapped(std::string_view text, const Font& font, int width) {
    return {.font = font, .width = width, .lines = wrapText(font, text, width)};
}

bool fitsInto(const MessageText& laid, int height) {
    return static_cast<int>(laid.lines.size()) * textHeight(laid.font) <= height;
}

/// The start and the end of the lines, with the mark between them for what is left out.
MessageText withoutMiddle(MessageText laid, int height) {
    const std::size_t kept = std::max(1, height / textHeight(laid.font));
    if (laid.lines.size() <= kept) return laid;
    std::vector<std::string> lines;
    if (kept >= 3) {
        // The end names the file, so it keeps the larger half.
        const std::size_t first = (kept - 1) / 2;
        lines.assign(laid.lines.begin(), laid.lines.begin() + static_cast<std::ptrdiff_t>(first));
        lines.emplace_back(leftOutMark);
    }
    lines.insert(lines.end(), laid.lines.end() - static_cast<std::ptrdiff_t>(kept - lines.size()), laid.lines.end());
    laid.lines = std::move(lines);
    laid.shortened = true;
    return laid;
}

MessageText fitted(const std::string& text) {
    const Size screen = screenSize();
    const int u = unit();
    const int width = std::clamp(textWidth(messageFont(), text), 18 * u, std::max(18 * u, screen.width * 3 / 4));
    return fitMessage(text, messageFont(), width, {screen.width - 3 * u, screen.height - 7 * u});
}

Rect boxBounds(const MessageText& laid) {
    const Size screen = screenSize();
    const int u = unit();
    const Size box{laid.width + 3 * u,
                   std::min(screen.height, static_cast<int>(laid.lines.size()) * textHeight(laid.font) + 7 * u)};
    return Rect::at({(screen.width - box.width) / 2, (screen.height - box.height) / 2}, box);
}

}  // namespace

MessageText fitMessage(std::string_view text, const Font& font, int width, Size room) {
    MessageText laid = wrapped(text, font, width);
    if (fitsInto(laid, room.height)) return laid;
    const int widest = std::max(width, room.width);
    laid = wrapped(text, font, widest);
    if (fitsInto(laid, room.height)) {
        // The narrowest lines that fit: wider lines are fewer, so the width is sought by halves.
        int low = width + 1;
        int high = widest;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (MessageText tried = wrapped(text, font, middle); fitsInto(tried, room.height)) {
                laid = std::move(tried);
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return laid;
    }
    for (int pixels = characterPixels(font) - 1; pixels >= leastCharacterPixels; --pixels) {
        laid = wrapped(text, font.withCharacterHeight(pixels), widest);
        if (fitsInto(laid, room.height)) return laid;
    }
    return withoutMiddle(std::move(laid), room.height);
}

MessageForm::MessageForm(const std::string& text, const std::string& title, MessageIcon icon)
    : MessageForm(text, title, icon, fitted(text)) {}

MessageForm::MessageForm(const std::string& text, const std::string& title, MessageIcon icon, const MessageText& laid)
    : Form(boxBounds(laid)), message_(text), heading_(*this), text_(*this), ok_(*this) {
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
    text_.setLook({.bounds = {margin, 3 * u, size.width - 3 * u, size.height - 7 * u},
                   .text = laid.shortened ? base::join(laid.lines, "\n") : text,
                   .font = laid.font});
    ok_.setLook(
        {.bounds = {size.width / 2 - 3 * u, size.height - 3 * u, 6 * u, 2 * u}, .text = "OK", .font = messageFont()});
    ok_.clickedByEscape = true;
    ok_.onClick = [this] { close(); };
    ok_.setFocus();
}

std::vector<std::string> MessageForm::lines() const {
    return wrapText(text_.look().font, text_.text(), text_.bounds().width);
}

void messageBox(const std::string& text, const std::string& title, MessageIcon icon) {
    MessageForm form(text, title, icon);
    // What was typed ahead must not close a message that nobody has seen.
    discardInput();
    EventLoop::instance().runMessage(form);
}

}  // namespace platform
