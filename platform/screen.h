#pragma once

#include <optional>
#include <vector>

#include "platform/canvas.h"

class QPainter;
class QWidget;

namespace platform {

class Form;

/// The one window of a program, the forms stacked in it and the pointer over it. Programs do not include this.
class Screen {
public:
    static Screen& instance();

    /// Begins a new program's life on an imaginary screen of that size.
    void simulate(Size size);
    Size size();
    QWidget& window();
    void closeWindow();

    /// From the lowest to the top one.
    const std::vector<Form*>& forms() const { return forms_; }
    Form* top() const { return forms_.empty() ? nullptr : forms_.back(); }
    /// The forms of which something may be seen: the top full-screen one and those above it.
    std::vector<Form*> visibleForms();
    void raise(Form& form);
    void remove(Form& form);

    /// Tells the toolkit what has changed since the last call.
    void flush();
    static void paint(Form& form, QPainter& painter, Rect part);
    Canvas picture(Rect part);

    Point pointer();
    /// Notes where the pointer was seen and returns where it counts as being.
    Point trackPointer(Point position);
    /// Whether this move is only the display's report of our own warp.
    bool isEchoOfWarp(Point position);
    void warpPointer(Point position);
    void confinePointer(std::optional<Rect> area);

private:
    void openWindow();

    QWidget* window_ = nullptr;
    std::optional<Size> simulatedSize_;
    std::vector<Form*> forms_;
    std::optional<Point> pointer_;
    std::optional<Point> warpedTo_;
    std::optional<Rect> confinement_;
};

}  // namespace platform
