#include "platform/form.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/qt/form_view.h"
#include "platform/screen.h"

namespace platform {

Form::Form() : Form(Rect::at({}, screenSize())) {}

Form::Form(Rect bounds)
    : bounds_(bounds),
      title_("Velmora"),
      view_(std::make_unique<qt::FormView>(*this)),
      self_(std::make_shared<Form*>(this)) {}

Form::~Form() {
    close();
}

void Form::show() {
    if (onTop()) return;
    Screen::instance().raise(*this);
    EventLoop::instance().activateAfterHandler(*this);
}

void Form::showModal() {
    EventLoop::instance().runModal(*this);
}

void Form::close() {
    Screen::instance().remove(*this);
}

bool Form::shown() const {
    return std::ranges::count(Screen::instance().forms(), this) > 0;
}

bool Form::onTop() const {
    return Screen::instance().top() == this;
}

Canvas& Form::canvas() {
    // A full screen of pixels is large, and many forms only hold controls.
    if (!canvas_) canvas_.emplace(bounds_.size(), backColour_);
    return *canvas_;
}

void Form::setBackColour(Colour colour) {
    backColour_ = colour;
    clear();
}

void Form::clear() {
    if (canvas_) canvas_->clear(backColour_);
    view_->update();
}

void Form::refresh() {
    clear();
    painted_ = true;
    onPaint();
}

void Form::setTitle(std::string title) {
    title_ = std::move(title);
}

Control* Form::focus() const {
    if (focus_ && focus_->usable()) return focus_;
    const auto first = std::ranges::find_if(
        controls_, [](const Control* control) { return control->usable() && control->takesText(); });
    return first == controls_.end() ? nullptr : *first;
}

}  // namespace platform
