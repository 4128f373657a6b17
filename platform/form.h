#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/input.h"

namespace platform {

class Control;
namespace qt {
class FormView;
}

/// One screen of a program: a retained canvas with controls over it. Derive from it, hold the controls and timers as
/// members and override the handlers you need. All forms share one full-screen window; the top one gets the input.
class Form {
public:
    /// A form that fills the screen.
    Form();
    /// A form that covers only `bounds` of the screen; its canvas and controls count from its own corner.
    explicit Form(Rect bounds);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    /// Puts the form on top and returns.
    void show();
    /// Puts the form on top and serves events until it is closed.
    void showModal();
    /// Takes the form off the screen. It keeps its drawing and may be shown again.
    void close();
    bool shown() const;
    bool onTop() const;

    Rect bounds() const { return bounds_; }
    Canvas& canvas();
    /// Null while nothing has drawn on the form.
    const Canvas* canvasIfAny() const { return canvas_ ? &*canvas_ : nullptr; }

    Colour backColour() const { return backColour_; }
    /// Also clears the canvas.
    void setBackColour(Colour colour);
    /// Fills the canvas with the back colour.
    void clear();
    /// Clears the canvas and calls onPaint.
    void refresh();

    /// The window's title while this form is on top.
    const std::string& title() const { return title_; }
    void setTitle(std::string title);

    /// The control that keys go to: the one given the focus, or else the first usable text box or list.
    Control* focus() const;
    /// From the lowest to the top one.
    const std::vector<Control*>& controls() const { return controls_; }

protected:
    /// Before the first activation, and in refresh. Never because the form was uncovered.
    virtual void onPaint() {}
    /// When the form has been shown or a modal form over it has closed: once, after the running handler has returned.
    virtual void onActivate() {}

    // The form sees every key before the focused control does. If onKeyDown changes the top form or the focus, shows
    // or hides an input control, sets a text box's text or waits, the key has done its work and gives no character.
    // A key-up comes only to the form that had the key-down.
    virtual void onKeyDown(KeyEvent&) {}
    virtual void onChar(CharEvent&) {}
    virtual void onKeyUp(KeyEvent&) {}

    // Mouse events outside the visible, enabled controls. A click is down, up, click; a double click goes on with
    // double click, up.
    virtual void onMouseDown(const MouseEvent&) {}
    virtual void onMouseUp(const MouseEvent&) {}
    virtual void onMouseMove(const MouseEvent&) {}
    virtual void onClick(const MouseEvent&) {}
    virtual void onDoubleClick(const MouseEvent&) {}

    /// The window manager asks to close the window.
    virtual void onCloseRequest() {}

    /// Whether a press on one of the form's controls counts now. A form that was busy drawing can so refuse the
    /// presses that waited meanwhile; a refused press gives no click.
    virtual bool acceptsControlPress() const { return true; }

private:
    friend class Control;
    friend class EventLoop;
    friend class InputRouter;
    friend class Screen;
    friend class qt::FormView;

    Rect bounds_;
    Colour backColour_ = colours::buttonFace;
    std::string title_;
    std::optional<Canvas> canvas_;
    std::vector<Control*> controls_;
    Control* focus_ = nullptr;
    bool painted_ = false;
    std::unique_ptr<qt::FormView> view_;
    /// Lets the event loop notice that a handler has destroyed the form.
    std::shared_ptr<Form*> self_;
};

}  // namespace platform
