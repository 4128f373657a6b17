#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/input.h"

class QPainter;
class QWidget;

namespace platform {

class Form;

/// How a control starts out. `Bounds` says in what units it stands: a Look stands in its form's pixels,
/// `Label title_{*this, {.bounds = {0, 10, 640, 30}, .text = "Title", .align = Alignment::Centre}};`
/// and a layer that places controls in units of its own keeps their looks in those until it turns them into pixels.
template <typename Bounds>
struct LookIn {
    Bounds bounds;
    std::string text;
    Font font;
    Colour textColour{0, 0, 0};
    std::optional<Colour> backColour;  ///< without one a label is transparent and a widget has its usual colour
    Alignment align = Alignment::Left;
    bool middle = false;    ///< labels: centre the text vertically
    bool border = false;    ///< labels and picture boxes: a one-pixel frame in the text colour
    bool autoSize = false;  ///< labels: keep as large as the text, growing away from the aligned side
    bool visible = true;
    bool enabled = true;

    /// The same look at other bounds, such as the pixels of bounds in other units.
    template <typename Other>
    LookIn<Other> at(Other placed) const {
        return {.bounds = placed,
                .text = text,
                .font = font,
                .textColour = textColour,
                .backColour = backColour,
                .align = align,
                .middle = middle,
                .border = border,
                .autoSize = autoSize,
                .visible = visible,
                .enabled = enabled};
    }
};
using Look = LookIn<Rect>;

/// What all controls have. A control belongs to one form for life and cannot be moved in memory: keep a varying
/// number of them in a std::deque. A later control lies above an earlier one, and widgets above windowless controls.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const Look& look() const { return look_; }
    Rect bounds() const { return look_.bounds; }
    const std::string& text() const { return look_.text; }
    const Font& font() const { return look_.font; }
    bool visible() const { return look_.visible; }
    bool enabled() const { return look_.enabled; }
    /// Visible and enabled.
    bool usable() const { return look_.visible && look_.enabled; }

    void setLook(Look look);
    void setBounds(Rect bounds);
    void moveTo(Point corner);
    void setText(std::string text);
    void setFont(Font font);
    void setTextColour(Colour colour);
    void setBackColour(std::optional<Colour> colour);
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setEnabled(bool enabled);
    void raise();
    void setFocus();
    /// Shown when the pointer rests on a widget; windowless controls keep it only to be read.
    void setToolTip(std::string text);
    const std::string& toolTip() const { return toolTip_; }

    /// Calls onClick at once, as if the control had been clicked.
    virtual void click();

    // A click is down, up, click; a double click goes on with double click, up. For a control without onDoubleClick
    // the second press counts as another down and click. Without onMouseMove, moves go to the form.
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(const MouseEvent&)> onMouseUp;
    std::function<void(const MouseEvent&)> onMouseMove;
    /// After the form's handlers, while the control has the focus.
    std::function<void(KeyEvent&)> onKeyDown;
    std::function<void(CharEvent&)> onChar;

    /// What the control shows, for those who read the screen.
    virtual std::vector<std::string> shownTexts() const { return {look_.text}; }
    /// Whether part of the text does not fit.
    virtual bool clipped() const { return false; }

protected:
    Control(Form& form, Look look);

    /// Makes a toolkit widget this control's body.
    void adopt(QWidget* widget);
    /// Has `task` called from the event loop, unless the control is gone by then.
    void postIfAlive(std::function<void()> task);
    /// Called after every change of look_.
    virtual void lookChanged(const Look& before);
    /// Windowless controls paint themselves over the form's canvas.
    virtual void paint(QPainter&) const {}
    /// The part of a windowless control that was drawn on since the last call, in the form's pixels.
    virtual Rect takeChanged() { return {}; }
    virtual bool takesText() const { return false; }
    /// Whether Tab stops at it and a press gives it the focus. Widgets do.
    virtual bool takesFocus() const { return widget_ != nullptr; }
    /// Whether Space clicks it while it has the focus.
    virtual bool clickedBySpace() const { return false; }
    /// The widget has been given a key.
    virtual void afterInput() {}

    Form& form_;
    Look look_;
    std::unique_ptr<QWidget> widget_;

private:
    friend class Form;
    friend class InputRouter;
    friend class Screen;

    template <typename T>
    void change(T Look::*property, T value);

    std::shared_ptr<Control*> self_;
    std::string toolTip_;
};

/// Text over the canvas, broken at line feeds and wrapped at its width. Without text it is a field to click on.
class Label : public Control {
public:
    explicit Label(Form& form, Look look = {});
    bool clipped() const override;

private:
    void lookChanged(const Look& before) override;
    void paint(QPainter& painter) const override;
    void fitToText();
    std::vector<std::string> lines() const;
};

/// A second canvas over the form's. Resizing it keeps what still fits.
class PictureBox : public Control {
public:
    explicit PictureBox(Form& form, Look look = {});
    Canvas& canvas() { return canvas_; }
    std::vector<std::string> shownTexts() const override;

private:
    void lookChanged(const Look& before) override;
    void paint(QPainter& painter) const override;
    Rect takeChanged() override;

    Canvas canvas_;
};

/// A push button. With the focus, Space and Enter click it.
class Button : public Control {
public:
    explicit Button(Form& form, Look look = {});
    bool clipped() const override;

    bool clickedByEnter = false;  ///< also without the focus, unless another button has it
    bool clickedByEscape = false;

private:
    void lookChanged(const Look& before) override;
    bool clickedBySpace() const override { return true; }
};

/// A box with its caption on the right, ticked and unticked by a click or, with the focus, by Space; then onClick
/// follows. It is painted with the form, its box as large as the caption's letters, and a frame around the caption
/// shows the focus. Tab stops at it in the order of the form's controls; the arrow keys move on as from a button.
/// Disabled, it keeps its tick and caption, greyed.
class CheckBox : public Control {
public:
    explicit CheckBox(Form& form, Look look = {});

    bool checked() const { return checked_; }
    /// Without onClick.
    void setChecked(bool checked);
    /// Toggles the tick, then calls onClick.
    void click() override;
    std::vector<std::string> shownTexts() const override;
    bool clipped() const override;

private:
    void paint(QPainter& painter) const override;
    bool takesFocus() const override { return true; }
    bool clickedBySpace() const override { return true; }
    Rect box() const;

    bool checked_ = false;
};

enum class Lines { One, Many };

/// A box to type in. Pasted text passes the onChar handlers like typed text.
class TextBox : public Control {
public:
    explicit TextBox(Form& form, Look look = {}, Lines lines = Lines::One);

    /// In characters; 0 is no limit.
    void setMaxLength(int characters);
    void setReadOnly(bool readOnly);
    /// The number of characters before the caret. setText puts the caret at the end.
    int caret() const;
    void setCaret(int position);
    void selectAll();
    /// The lines as they are wrapped on the screen, without their line ends. In text(), lines end with "\n".
    std::vector<std::string> visualLines() const;
    bool clipped() const override;

    /// After every change of the text; inside setText when the program changes it.
    std::function<void()> onChange;

private:
    void lookChanged(const Look& before) override;
    bool takesText() const override { return true; }
    void afterInput() override;
    void showText();

    int maxLength_ = 0;
};

/// A scrolling list with one selected row.
class ListBox : public Control {
public:
    explicit ListBox(Form& form, Look look = {});
    ~ListBox() override;

    const std::vector<std::string>& items() const { return items_; }
    /// Leaves no row selected.
    void setItems(std::vector<std::string> items);
    /// Counted from 0; -1 is none.
    int selected() const;
    void select(int row);
    /// Where a row lies, in the form's pixels.
    Rect rowBounds(int row) const;
    /// Tells a click that picked a row from one on the scroll bar or below the last row.
    bool isOnSelectedRow(Point position) const { return selected() >= 0 && rowBounds(selected()).contains(position); }
    /// The height at which that many rows fit; the items must have been set.
    int heightFor(int rows) const;
    /// A tab in an item moves what follows it to this many pixels from the text's left, so that a second column lines
    /// up whatever the first column's width.
    void setTabStop(double pixels);
    std::vector<std::string> shownTexts() const override { return items_; }

    /// The user has selected another row.
    std::function<void()> onSelect;

private:
    bool takesText() const override { return true; }

    std::vector<std::string> items_;
};

/// Vertical when it is higher than wide.
class ScrollBar : public Control {
public:
    explicit ScrollBar(Form& form, Look look = {});

    void setRange(int minimum, int maximum, int pageStep = 1);
    int value() const;
    void setValue(int value);

    /// The user has moved it.
    std::function<void()> onChange;

private:
    void lookChanged(const Look& before) override;
};

}  // namespace platform
