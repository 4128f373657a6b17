#include "platform/input_router.h"

#include <algorithm>
#include <utility>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/qt/widget_input.h"
#include "platform/screen.h"

namespace platform {
namespace {

using Kind = RawInput::Kind;

template <typename T>
T* target(const std::weak_ptr<T*>& link) {
    return link.expired() ? nullptr : *link.lock();
}

/// Calls a copy, because a handler may replace itself or destroy its control.
template <typename Handler, typename... Arguments>
void notify(Handler handler, Arguments&... arguments) {
    if (handler) handler(arguments...);
}

Button* findButton(const Form& form, bool Button::*role) {
    for (Control* control : form.controls()) {
        auto* button = dynamic_cast<Button*>(control);
        if (button && button->usable() && button->*role) return button;
    }
    return nullptr;
}

bool isPaste(const RawInput& input) {
    return (input.held.ctrl && input.key == 'V') || (input.held.shift && input.key == key::insert);
}

MouseEvent mouseEvent(const Form& form, const RawInput& input, MouseButton button) {
    return {input.position - form.bounds().topLeft(), button, input.held};
}

/// What is held while a key goes down, the key itself among it: a display names the modifiers held before the
/// event, so the key-down of Shift, Ctrl or Alt would otherwise read as a key pressed alone.
Modifiers heldWith(const RawInput& input) {
    Modifiers held = input.held;
    held.shift = held.shift || input.key == key::shift;
    held.ctrl = held.ctrl || input.key == key::ctrl;
    held.alt = held.alt || input.key == key::alt;
    return held;
}

}  // namespace

void InputRouter::route(const RawInput& input) {
    Form* form = Screen::instance().top();
    if (!form) return;
    switch (input.kind) {
        case Kind::KeyDown:
            return keyDown(*form, input);
        case Kind::KeyUp:
            return keyUp(*form, input);
        case Kind::Text:
            return typeAll(*form, input.text);
        case Kind::MouseDown:
        case Kind::DoubleClick:
            return mouseDown(*form, input);
        case Kind::MouseUp:
            return mouseUp(*form, input);
        case Kind::MouseMove:
            return mouseMove(*form, input);
        case Kind::Wheel:
            if (const Control* control = controlAt(*form, mouseEvent(*form, input, {}).position)) {
                qt::sendMouse(control->widget_.get(), input);
            }
            return;
        case Kind::CloseRequest:
            return form->onCloseRequest();
        case Kind::FocusLost:
            // The key-ups will go to another window.
            return heldKeys_.clear();
    }
}

void InputRouter::keyDown(Form& form, const RawInput& input) {
    const bool repeat = !heldKeys_.try_emplace(input.key, form.self_).second;
    const unsigned situation = situation_;
    KeyEvent event{input.key, heldWith(input), repeat};
    const auto spent = [&] { return event.swallowed || situation_ != situation; };

    form.onKeyDown(event);
    if (spent()) return;
    if (Control* focus = form.focus()) notify(focus->onKeyDown, event);
    if (spent()) return;

    if (isPaste(input) && dynamic_cast<TextBox*>(form.focus())) return typeAll(form, qt::clipboardText());
    const bool pressesButton = input.key == key::enter || input.key == key::escape ||
                               (input.key == key::space && form.focus() && form.focus()->clickedBySpace());
    if (repeat && pressesButton && !dynamic_cast<TextBox*>(form.focus())) return;
    // A text box takes the repeats of a held key, but no button may answer them.
    struct Restore {
        bool& flag;
        bool before;
        ~Restore() { flag = before; }
    } restore{repeating_, std::exchange(repeating_, repeat)};
    if (input.text.empty()) return commandKey(form, input.key, input.held);
    if (input.key == key::tab && input.held.shift) return moveFocus(form, true);
    typeAll(form, input.text);
}

void InputRouter::keyUp(Form& form, const RawInput& input) {
    const auto held = heldKeys_.extract(input.key);
    if (!held || target(held.mapped()) != &form) return;
    KeyEvent event{input.key, input.held};
    form.onKeyUp(event);
}

void InputRouter::typeAll(Form& form, const std::u32string& text) {
    for (const char32_t character : text) {
        if (!type(form, character)) return;
    }
}

bool InputRouter::type(Form& form, char32_t character) {
    const unsigned situation = situation_;
    CharEvent event{character};

    form.onChar(event);
    if (situation_ != situation) return false;
    Control* focus = form.focus();
    if (focus && !event.swallowed) notify(focus->onChar, event);
    if (situation_ != situation) return false;
    if (event.swallowed) return true;

    const std::weak_ptr<Form*> alive = form.self_;
    if (event.character < U' ' || (event.character == U' ' && focus && focus->clickedBySpace())) {
        commandKey(form, static_cast<int>(event.character), {});
    } else if (focus && focus->takesText()) {
        if (event.replacement.empty()) qt::sendCharacter(focus->widget_.get(), event.character);
        for (const char32_t character : event.replacement) qt::sendCharacter(focus->widget_.get(), character);
        focus->afterInput();
    }
    return !alive.expired() && form.onTop();
}

void InputRouter::commandKey(Form& form, int code, Modifiers held) {
    Control* focus = form.focus();
    if (code == key::tab) return moveFocus(form, held.shift);

    if (code == key::space && focus && focus->clickedBySpace()) return focus->click();
    Button* button = nullptr;
    if (code == key::enter) button = dynamic_cast<Button*>(focus);
    if (code == key::enter && !button) button = findButton(form, &Button::clickedByEnter);
    if (code == key::escape) button = findButton(form, &Button::clickedByEscape);
    if (button && repeating_) return;
    if (button) return button->click();

    if (focus && focus->clickedBySpace()) {
        if (code >= key::left && code <= key::down) moveFocus(form, code == key::left || code == key::up);
    } else if (focus) {
        qt::sendKey(focus->widget_.get(), code, held);
        focus->afterInput();
    }
}

void InputRouter::moveFocus(Form& form, bool backwards) {
    std::vector<Control*> stops = form.controls();
    std::erase_if(stops, [](const Control* control) { return !control->usable() || !control->takesFocus(); });
    if (stops.empty()) return;
    if (backwards) std::ranges::reverse(stops);
    const auto current = std::ranges::find(stops, form.focus());
    const bool wraps = current == stops.end() || current + 1 == stops.end();
    (wraps ? stops.front() : *(current + 1))->setFocus();
}

Control* InputRouter::controlAt(const Form& form, Point position) {
    Control* found = nullptr;
    for (Control* control : form.controls()) {
        const bool liesBelow = found && found->widget_ && !control->widget_;
        if (control->usable() && control->bounds().contains(position) && !liesBelow) found = control;
    }
    return found;
}

void InputRouter::mouseDown(Form& form, const RawInput& input) {
    if (!form.bounds().contains(input.position)) return;
    const MouseEvent event = mouseEvent(form, input, input.button);
    Control* control = controlAt(form, event.position);
    const Press first = std::exchange(press_, {form.self_, {}, input.button, control != nullptr, true});

    // The first click may have brought up something else under the pointer.
    const bool sameTarget =
        target(first.form) == &form && first.onControl == press_.onControl && target(first.control) == control;
    const bool doubled = input.kind == Kind::DoubleClick && sameTarget && (!control || control->onDoubleClick);
    // Nor may the stray half of a double click answer a task that the client has not seen yet.
    if (input.kind == Kind::DoubleClick && !sameTarget) {
        press_ = {};
        return;
    }
    press_.clicks = !doubled;
    if (!control) return doubled ? form.onDoubleClick(event) : form.onMouseDown(event);
    if (!form.acceptsControlPress()) {
        press_ = {};
        return;
    }

    press_.control = control->self_;
    if (control->takesFocus() && input.button == MouseButton::Left) {
        control->setFocus();
        qt::sendMouse(control->widget_.get(), input);
    }
    doubled ? notify(control->onDoubleClick) : notify(control->onMouseDown, event);
}

void InputRouter::mouseUp(Form& form, const RawInput& input) {
    if (press_.button != input.button) return;
    const Press press = press_;
    press_.button = MouseButton::None;
    Control* control = target(press.control);
    if (control && input.button == MouseButton::Left) qt::sendMouse(control->widget_.get(), input);
    if (target(press.form) != &form) return;

    const MouseEvent event = mouseEvent(form, input, input.button);
    const auto stillThere = [&] { return !press.form.expired() && form.onTop(); };
    if (!press.onControl) {
        form.onMouseUp(event);
        if (press.clicks && stillThere()) form.onClick(event);
        return;
    }
    if (!control) return;
    notify(control->onMouseUp, event);
    if (!press.clicks || !stillThere() || press.control.expired()) return;
    const bool counts = input.button == MouseButton::Left || !control->widget_;
    if (counts && control->usable() && control->bounds().contains(event.position)) control->click();
}

void InputRouter::mouseMove(Form& form, const RawInput& input) {
    const bool dragging = press_.button != MouseButton::None && target(press_.form) == &form;
    const MouseEvent event = mouseEvent(form, input, dragging ? press_.button : MouseButton::None);
    Control* control = dragging ? target(press_.control) : controlAt(form, event.position);
    if (control && event.button == MouseButton::Left) qt::sendMouse(control->widget_.get(), input);
    if (control && control->onMouseMove) return notify(control->onMouseMove, event);
    form.onMouseMove(event);
}

}  // namespace platform
