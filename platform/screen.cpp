#include "platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/form.h"
#include "platform/qt/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/image.h"
#include "platform/qt/input_feed.h"

namespace platform {

Screen& Screen::instance() {
    static Screen screen;
    return screen;
}

void Screen::simulate(Size size) {
    delete window_;
    *this = {};
    simulatedSize_ = size;
    pointer_ = Point{size.width / 2, size.height / 2};
}

Size Screen::size() {
    if (simulatedSize_) return *simulatedSize_;
    qt::ensureApplication();
    return qt::toRect(QGuiApplication::primaryScreen()->geometry()).size();
}

QWidget& Screen::window() {
    if (!window_) {
        qt::awaitFonts();
        window_ = new QWidget(nullptr, Qt::FramelessWindowHint);
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, QColor(70, 76, 86));
        window_->setPalette(palette);
    }
    return *window_;
}

void Screen::openWindow() {
    if (simulatedSize_) {
        window().setAttribute(Qt::WA_DontShowOnScreen);
        window().resize(simulatedSize_->width, simulatedSize_->height);
        window().show();
        return;
    }
    // Without a window manager nobody else would size the window or give it the focus.
    window().setGeometry(QGuiApplication::primaryScreen()->geometry());
    window().showFullScreen();
    qt::feedInputFrom(window());
}

void Screen::closeWindow() {
    if (window_ && !simulatedSize_) window_->hide();
}

std::vector<Form*> Screen::visibleForms() {
    auto first = forms_.end();
    while (first != forms_.begin()) {
        --first;
        if ((*first)->bounds().contains(Rect::at({}, size()))) break;
    }
    return {first, forms_.end()};
}

void Screen::raise(Form& form) {
    std::erase(forms_, &form);
    forms_.push_back(&form);
    form.view_->raise();
    form.view_->show();
    if (!window().isVisible()) openWindow();
    EventLoop::instance().router().endKeyStroke();
}

void Screen::remove(Form& form) {
    if (std::erase(forms_, &form) == 0) return;
    form.view_->hide();
    EventLoop::instance().router().endKeyStroke();
}

void Screen::flush() {
    for (Form* form : visibleForms()) {
        if (form->canvas_) form->view_->update(qt::toQRect(form->canvas_->takeChanged()));
        for (Control* control : form->controls()) form->view_->update(qt::toQRect(control->takeChanged()));
    }
    Form* form = top();
    if (!form) return;
    window().setWindowTitle(qt::toQString(form->title()));
    const Control* focus = form->focus();
    QWidget* focused = focus && focus->widget_ ? focus->widget_.get() : form->view_.get();
    if (window().focusWidget() != focused) focused->setFocus(Qt::OtherFocusReason);
}

void Screen::paint(Form& form, QPainter& painter, Rect part) {
    if (form.canvas_) {
        painter.drawImage(qt::toQRect(part), qt::imageView(*form.canvas_), qt::toQRect(part));
    } else {
        painter.fillRect(qt::toQRect(part), qt::toQColor(form.backColour()));
    }
    for (const Control* control : form.controls()) {
        if (!control->visible() || !control->bounds().intersects(part)) continue;
        painter.save();
        painter.setClipRect(qt::toQRect(control->bounds()), Qt::IntersectClip);
        control->paint(painter);
        painter.restore();
    }
}

Canvas Screen::picture(Rect part) {
    flush();
    return qt::toCanvas(window().grab(qt::toQRect(part)).toImage());
}

Point Screen::pointer() {
    if (!pointer_) {
        const QPoint position = window().mapFromGlobal(QCursor::pos());
        pointer_ = Point{position.x(), position.y()};
    }
    return *pointer_;
}

Point Screen::trackPointer(Point position) {
    pointer_ = position;
    if (confinement_ && !confinement_->contains(position)) {
        warpPointer({std::clamp(position.x, confinement_->x, confinement_->right() - 1),
                     std::clamp(position.y, confinement_->y, confinement_->bottom() - 1)});
    }
    return *pointer_;
}

bool Screen::isEchoOfWarp(Point position) {
    return std::exchange(warpedTo_, std::nullopt) == position;
}

void Screen::warpPointer(Point position) {
    pointer_ = position;
    if (simulatedSize_) return;
    warpedTo_ = position;
    QCursor::setPos(window().mapToGlobal(QPoint(position.x, position.y)));
}

void Screen::confinePointer(std::optional<Rect> area) {
    confinement_ = area && !area->empty() ? area : std::nullopt;
    trackPointer(pointer());
}

}  // namespace platform
