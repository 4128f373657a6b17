#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "platform/form.h"
#include "platform/qt/image.h"
#include "platform/screen.h"

namespace platform::qt {

/// Shows a form's canvas and windowless controls, and holds its widgets.
class FormView : public QWidget {
public:
    explicit FormView(Form& form) : QWidget(&Screen::instance().window()), form_(form) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(toQRect(form.bounds()));
        setPalette(QPalette(toQColor(colours::buttonFace)));
        hide();
    }

private:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        Screen::paint(form_, painter, toRect(event->rect()));
    }

    Form& form_;
};

}  // namespace platform::qt
