#include <QPainter>
#include <algorithm>

#include "platform/controls.h"
#include "platform/qt/image.h"

namespace platform {
namespace {

void paintBorder(QPainter& painter, const Look& look) {
    if (!look.border) return;
    painter.setPen(qt::toQColor(look.textColour));
    painter.drawRect(qt::toQRect(look.bounds).adjusted(0, 0, -1, -1));
}

int alignedLeft(Rect room, int width, Alignment alignment) {
    if (alignment == Alignment::Left) return room.x;
    return alignment == Alignment::Right ? room.right() - width : room.x + (room.width - width) / 2;
}

Rect textRoom(const Look& look) {
    return look.bounds.grown(look.border ? -1 : 0);
}

}  // namespace

Label::Label(Form& form, Look look) : Control(form, std::move(look)) {
    lookChanged(Look(look_));
}

void Label::lookChanged(const Look& before) {
    if (look_.autoSize) fitToText();
    Control::lookChanged(before);
}

void Label::fitToText() {
    const int frame = look_.border ? 2 : 0;
    const int width = textWidth(look_.font, look_.text) + frame;
    const int height = textHeight(look_.font) * static_cast<int>(textLines(look_.text).size()) + frame;
    look_.bounds = {alignedLeft(look_.bounds, width, look_.align), look_.bounds.y, width, height};
}

std::vector<std::string> Label::lines() const {
    return wrapText(look_.font, look_.text, textRoom(look_).width);
}

bool Label::clipped() const {
    if (look_.text.empty()) return false;
    std::vector<std::string> shown = lines();
    while (shown.size() > 1 && shown.back().empty()) shown.pop_back();
    // The lowest tenth of a cell is empty but for the tips of a few descenders.
    return textHeight(look_.font) * (static_cast<double>(shown.size()) - 0.1) > textRoom(look_).height;
}

void Label::paint(QPainter& painter) const {
    if (look_.backColour) painter.fillRect(qt::toQRect(look_.bounds), qt::toQColor(*look_.backColour));
    paintBorder(painter, look_);
    if (look_.text.empty()) return;

    const Rect room = textRoom(look_);
    const std::vector<std::string> shown = lines();
    const int lineHeight = textHeight(look_.font);
    int y = room.y + textAscent(look_.font);
    if (look_.middle) y += (room.height - lineHeight * static_cast<int>(shown.size())) / 2;
    painter.setFont(qt::toQFont(look_.font));
    painter.setPen(qt::toQColor(look_.enabled ? look_.textColour : colours::disabledText));
    for (const std::string& line : shown) {
        painter.drawText(alignedLeft(room, textWidth(look_.font, line), look_.align), y, qt::toQString(line));
        y += lineHeight;
    }
}

PictureBox::PictureBox(Form& form, Look look)
    : Control(form, std::move(look)), canvas_(look_.bounds.size(), look_.backColour.value_or(colours::buttonFace)) {}

std::vector<std::string> PictureBox::shownTexts() const {
    std::vector<std::string> texts;
    for (VisibleText& text : canvas_.texts()) texts.push_back(std::move(text.text));
    return texts;
}

void PictureBox::lookChanged(const Look& before) {
    const Colour back = look_.backColour.value_or(colours::buttonFace);
    if (before.bounds.size() != look_.bounds.size()) canvas_.resize(look_.bounds.size(), back);
    if (before.backColour != look_.backColour) canvas_.clear(back);
    Control::lookChanged(before);
}

void PictureBox::paint(QPainter& painter) const {
    painter.drawImage(look_.bounds.x, look_.bounds.y, qt::imageView(canvas_));
    paintBorder(painter, look_);
}

Rect PictureBox::takeChanged() {
    return canvas_.takeChanged().translated(look_.bounds.topLeft());
}

}  // namespace platform
