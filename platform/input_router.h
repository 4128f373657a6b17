#pragma once

#include <map>
#include <memory>

#include "platform/raw_input.h"

namespace platform {

class Control;
class Form;

/// Turns raw input into calls of the top form's and its controls' handlers, and lets the widgets do the rest.
class InputRouter {
public:
    void route(const RawInput& input);

    /// The situation in which a key went down is over, so nothing more may follow from that key-down.
    void endKeyStroke() { ++situation_; }

private:
    /// Where a mouse button went down; the moves and the release go there too.
    struct Press {
        std::weak_ptr<Form*> form;
        std::weak_ptr<Control*> control;
        MouseButton button = MouseButton::None;
        bool onControl = false;
        bool clicks = false;
    };

    void keyDown(Form& form, const RawInput& input);
    void keyUp(Form& form, const RawInput& input);
    /// False when the character has ended the situation.
    bool type(Form& form, char32_t character);
    void typeAll(Form& form, const std::u32string& text);
    void commandKey(Form& form, int key, Modifiers held);
    void moveFocus(Form& form, bool backwards);

    void mouseDown(Form& form, const RawInput& input);
    void mouseUp(Form& form, const RawInput& input);
    void mouseMove(Form& form, const RawInput& input);
    static Control* controlAt(const Form& form, Point position);

    std::map<int, std::weak_ptr<Form*>> heldKeys_;  ///< with the form that had the key-down
    Press press_;
    unsigned situation_ = 0;
    bool repeating_ = false;  ///< while an auto-repeat of a held key is served
};

}  // namespace platform
