#include <QPainter>
#include <algorithm>

#include "platform/controls.h"
#include "platform/form.h"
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

namespace platform {

CheckBox::CheckBox(Form& form, Look look) : Control(form, std::move(look)) {}

void CheckBox::setChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    lookChanged(look_);
}

void CheckBox::click() {
    setChecked(!checked_);
    Control::click();
}

std::vector<std::string> CheckBox::shownTexts() const {
    return {look_.text};
}

Rect CheckBox::box() const {
    // As high as a capital letter and a little more, so that it can be seen from the distance of the caption.
    const int side = std::clamp(textAscent(look_.font), 9, std::max(9, look_.bounds.height));
    return {look_.bounds.x + 1, look_.bounds.y + (look_.bounds.height - side) / 2, side, side};
}

bool CheckBox::clipped() const {
    const Rect square = box();
    const int room = look_.bounds.right() - (square.right() + square.width / 2);
    return textWidth(look_.font, look_.text) > room || textHeight(look_.font) > look_.bounds.height + 2;
}

void CheckBox::paint(QPainter& painter) const {
    if (look_.backColour) painter.fillRect(qt::toQRect(look_.bounds), qt::toQColor(*look_.backColour));
    const Rect square = box();
    const int edge = std::max(1, square.width / 12);
    painter.fillRect(qt::toQRect(square), qt::toQColor(look_.enabled ? colours::window : colours::buttonFace));
    const QColor ink = qt::toQColor(look_.enabled ? colours::windowText : colours::disabledText);
    const QColor frame = qt::toQColor(look_.enabled ? colours::buttonDarkShadow : colours::buttonShadow);
    for (int ring = 0; ring < edge; ++ring) {
        painter.setPen(frame);
        painter.drawRect(qt::toQRect(square.grown(-ring)).adjusted(0, 0, -1, -1));
    }
    if (checked_) {
        // A tick from the left middle down to the bottom third and up to the top right.
        const double x = square.x;
        const double y = square.y;
        const double s = square.width;
        QPen pen(ink);
        pen.setWidthF(std::max(2.0, s / 6));
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        const QPointF tick[] = {
            {x + s * 0.22, y + s * 0.52}, {x + s * 0.42, y + s * 0.74}, {x + s * 0.8, y + s * 0.26}};
        painter.drawPolyline(tick, 3);
    }
    const int textLeft = square.right() + square.width / 2;
    const int width = textWidth(look_.font, look_.text);
    const int lineHeight = textHeight(look_.font);
    const int top = look_.bounds.y + (look_.bounds.height - lineHeight) / 2;
    painter.setFont(qt::toQFont(look_.font));
    painter.setPen(qt::toQColor(look_.enabled ? look_.textColour : colours::disabledText));
    painter.drawText(textLeft, top + textAscent(look_.font), qt::toQString(look_.text));
    if (form_.focus() == this && look_.enabled) {
        QPen pen(qt::toQColor(look_.textColour));
        pen.setWidth(std::max(1, edge));
        painter.setPen(pen);
        const Rect caption = Rect{textLeft - 2, top, width + 4, lineHeight}.intersected(look_.bounds);
        painter.drawRect(qt::toQRect(caption).adjusted(0, 0, -1, -1));
    }
}

}  // namespace platform
