#include <QWidget>
#include <utility>

#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/qt/form_view.h"

namespace platform {

Control::Control(Form& form, Look look) : form_(form), look_(std::move(look)), self_(std::make_shared<Control*>(this)) {
    form_.controls_.push_back(this);
    form_.view_->update(qt::toQRect(look_.bounds));
}

Control::~Control() {
    std::erase(form_.controls_, this);
    if (form_.focus_ == this) form_.focus_ = nullptr;
    form_.view_->update(qt::toQRect(look_.bounds));
    if (widget_) EventLoop::instance().router().endKeyStroke();
}

void Control::adopt(QWidget* widget) {
    widget_.reset(widget);
    widget_->setParent(form_.view_.get());
    widget_->setAcceptDrops(false);
    // Tab is ours. Left in its chain, the toolkit would tab on when a focused widget hides, selecting a whole text box.
    widget_->setFocusPolicy(Qt::ClickFocus);
    const Look nothing{.font = {.pointSize = 0}};
    lookChanged(nothing);
}

void Control::setToolTip(std::string text) {
    toolTip_ = std::move(text);
    if (widget_) widget_->setToolTip(qt::toQString(toolTip_));
}

void Control::postIfAlive(std::function<void()> task) {
    EventLoop::instance().post([alive = std::weak_ptr(self_), task = std::move(task)] {
        if (!alive.expired()) task();
    });
}

void Control::setLook(Look look) {
    lookChanged(std::exchange(look_, std::move(look)));
}

template <typename T>
void Control::change(T Look::*property, T value) {
    if (look_.*property == value) return;
    Look changed = look_;
    changed.*property = std::move(value);
    setLook(std::move(changed));
}

void Control::setBounds(Rect bounds) {
    change(&Look::bounds, bounds);
}
void Control::moveTo(Point corner) {
    setBounds(Rect::at(corner, look_.bounds.size()));
}
void Control::setFont(Font font) {
    change(&Look::font, std::move(font));
}
void Control::setTextColour(Colour colour) {
    change(&Look::textColour, colour);
}
void Control::setBackColour(std::optional<Colour> colour) {
    change(&Look::backColour, colour);
}
void Control::setVisible(bool visible) {
    change(&Look::visible, visible);
}
void Control::setEnabled(bool enabled) {
    change(&Look::enabled, enabled);
}

void Control::setText(std::string text) {
    if (takesText()) EventLoop::instance().router().endKeyStroke();
    change(&Look::text, std::move(text));
}

void Control::raise() {
    std::erase(form_.controls_, this);
    form_.controls_.push_back(this);
    if (widget_) widget_->raise();
    form_.view_->update(qt::toQRect(look_.bounds));
}

void Control::setFocus() {
    Control* before = form_.focus();
    if (before != this) EventLoop::instance().router().endKeyStroke();
    form_.focus_ = this;
    // A windowless control shows its focus in its own painting.
    if (before && before != this && !before->widget_) form_.view_->update(qt::toQRect(before->look_.bounds));
    if (!widget_) form_.view_->update(qt::toQRect(look_.bounds));
}

void Control::click() {
    // A copy, because the handler may replace itself or destroy the control.
    if (const auto handler = onClick) handler();
}

void Control::lookChanged(const Look& before) {
    if (!widget_) {
        if (before.visible) form_.view_->update(qt::toQRect(before.bounds));
        if (look_.visible) form_.view_->update(qt::toQRect(look_.bounds));
        return;
    }
    if (before.visible != look_.visible || before.enabled != look_.enabled) {
        EventLoop::instance().router().endKeyStroke();
    }
    QPalette palette = form_.view_->palette();
    palette.setColor(QPalette::Base, qt::toQColor(look_.backColour.value_or(colours::window)));
    palette.setColor(QPalette::Button, qt::toQColor(look_.backColour.value_or(colours::buttonFace)));
    palette.setColor(QPalette::Text, qt::toQColor(look_.textColour));
    palette.setColor(QPalette::ButtonText, qt::toQColor(look_.textColour));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, qt::toQColor(colours::disabledText));
    palette.setColor(QPalette::Highlight, qt::toQColor(colours::highlight));
    palette.setColor(QPalette::HighlightedText, qt::toQColor(colours::highlightText));
    widget_->setPalette(palette);
    if (before.font != look_.font) widget_->setFont(qt::toQFont(look_.font));
    widget_->setGeometry(qt::toQRect(look_.bounds));
    widget_->setEnabled(look_.enabled);
    widget_->setVisible(look_.visible);
}

}  // namespace platform
