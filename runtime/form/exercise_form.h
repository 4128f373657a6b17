#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "runtime/form/sketch.h"
#include "runtime/run/session.h"

namespace runtime {

/// Where the cancel button stands on the design grid.
inline constexpr DesignRect cancelButtonBounds{619, 4, 16, 14};

/// A control's look on the design grid: its bounds in design units and its font in design points, which
/// ExerciseForm::scaled turns into the look on this screen.
using DesignLook = platform::LookIn<DesignRect>;

/// How a form departs from the usual one. Places and sizes are in design pixels.
struct FormStyle {
    /// What the report of an error names while the form runs.
    std::string_view place = "form2";
    double pointSize = 12;
    /// Black on grey instead of the palette's text colour on its background.
    bool plainColours = false;
    /// Even where the settings hide it.
    bool alwaysCancelButton = false;
    /// Even where the settings show it: the screen can only be left by going on, or by the cancel key.
    bool neverCancelButton = false;
    DesignRect cancelBounds = cancelButtonBounds;
    DesignRect continueBounds = {270, 420, 100, 33};
    /// In place of the shared texts' caption of the continue label.
    std::string_view continueCaption = {};
    double continuePointSize = 14.25;
    bool continueBold = false;
    /// A continue key acts when it is let go, so that holding it cannot reach the next screen.
    bool continueOnRelease = false;
    /// A continue key that gives an answer also goes on at once, past the feedback. Its auto-repeat never does.
    bool answerKeyContinues = false;
};

class ExerciseForm;

/// The small button with a cross in the top right corner that cancels the run. The owner says what a click does.
class CancelButton : public platform::PictureBox {
public:
    CancelButton(platform::Form& form, const platform::Look& look);
};

/// Something drawn on an exercise form that takes the form's input itself, such as a choice list or a calculator. It
/// sees each key, character and mouse press before the form's own handlers do, but after the cancel and continue keys.
class FormPart {
public:
    explicit FormPart(ExerciseForm& form);
    virtual ~FormPart();
    FormPart(const FormPart&) = delete;
    FormPart& operator=(const FormPart&) = delete;

    /// The part sees input only while the condition holds, as when the screen is still being drawn before a task.
    void onlyWhile(std::function<bool()> condition) { condition_ = std::move(condition); }

protected:
    // Each returns whether the part has taken the input; then the form does not see it.
    virtual bool takeKey(platform::KeyEvent&) { return false; }
    virtual bool takeKeyUp(platform::KeyEvent&) { return false; }
    virtual bool takeCharacter(platform::CharEvent&) { return false; }
    virtual bool takeMouseDown(const platform::MouseEvent&) { return false; }
    virtual bool takeMouseUp(const platform::MouseEvent&) { return false; }
    virtual bool takeDoubleClick(const platform::MouseEvent&) { return false; }
    /// A part whose keys press a control. Its keys count as presses on that control: like a click, they are held back
    /// only where the form refuses control presses, not merely because no answer is awaited.
    virtual bool pressesControl() const { return false; }

private:
    friend class ExerciseForm;
    ExerciseForm& host_;
    std::function<bool()> condition_;
};

/// The base of every screen of an exercise. It cancels the run by its button and the hot key, has the continue label
/// with its keys, and places controls and drawing by design coordinates.
class ExerciseForm : public platform::Form {
public:
    explicit ExerciseForm(Session& session, const FormStyle& style = {});

    /// Shows the form and returns when it has closed.
    void run();

    Session& session() const { return session_; }
    const Scale& scale() const { return session_.scale; }
    /// Draws on the form's canvas in design units.
    Sketch sketch() { return Sketch(canvas(), session_.scale); }
    /// A slot of the session's palette, by number or by the exercise's own enum of slots.
    platform::Colour colour(auto slot) const { return slotColour(static_cast<int>(slot)); }
    platform::Colour slotColour(int slot) const;
    /// The form's own font, scaled.
    const platform::Font& font() const { return font_; }

    /// A control's look on this screen, from its look on the design grid. Without a font of its own it has the form's.
    ///     platform::Label hint_{*this, scaled({.bounds = {120, 440, 400, 20}, .textColour = colour(Slot::Text)})};
    platform::Look scaled(DesignLook design) const;
    /// The scaled look of a label that serves as a button beside the continue label. It starts out hidden.
    platform::Look buttonLook(DesignRect bounds, std::string caption, double pointSize = 14.25) const;

    /// Draws text with its top left corner, or the middle of its top edge, at a design position.
    void printAt(DesignPoint at, std::string_view text, platform::Colour colour);
    void printAt(DesignPoint at, std::string_view text, platform::Colour colour, const platform::Font& font);
    void printCentred(DesignPoint at, std::string_view text, platform::Colour colour);
    void printCentred(DesignPoint at, std::string_view text, platform::Colour colour, const platform::Font& font);
    /// Centres a line on the screen, in a smaller font if it is wider than the play area.
    void printFitted(double top, std::string_view text, platform::Colour colour);
    void printFitted(double top, std::string_view text, platform::Colour colour, const platform::Font& font);
    /// Draws a picture in the session's palette. The placement is in screen pixels.
    /// Returns where the picture's last step ended.
    platform::PointF zpaint(const vec::Picture& picture, const vec::Placement& placement);
    /// Outlines the play area, if that is narrower than the screen.
    void framePlayArea(platform::Colour colour = platform::colours::black);
    /// Clears the canvas and outlines the play area again.
    void wipe(platform::Colour frame = platform::colours::black);

protected:
    /// Shows the continue label. It hides itself again when it is used.
    void offerContinue();
    platform::Label& continueLabel() { return continueLabel_; }

    /// The continue label was clicked, or one of its keys pressed.
    virtual void onContinue() { close(); }
    /// The cancel button, the cancel hot key or the window's close: writes the cancel record and ends the program. A
    /// screen that leaves a result of its own even when it is cancelled, such as a browser, writes that and ends.
    [[noreturn]] virtual void onCancel();
    /// Every key that has neither cancelled nor continued, nor been taken by a part.
    virtual void onKey(platform::KeyEvent&) {}
    virtual void onKeyRelease(platform::KeyEvent&) {}
    // The mouse and the characters, where no part has taken them.
    virtual void onCharacter(platform::CharEvent&) {}
    virtual void onMousePress(const platform::MouseEvent&) {}
    virtual void onMouseRelease(const platform::MouseEvent&) {}
    virtual void onMouseDoublePress(const platform::MouseEvent&) {}
    /// The pointer has moved over the form; a task form lets it through only when it admits presses.
    virtual void onPointerMove(const platform::MouseEvent&) {}
    /// A press and release of a mouse button on the form, off its controls.
    virtual void onMouseClick(const platform::MouseEvent&) {}

    /// Whether a key, or a character or a mouse press, move or click, reaches the parts and the handlers above now.
    /// Cancel and continue keys are not asked about.
    virtual bool admitsKey(const platform::KeyEvent&) const { return true; }
    virtual bool admitsPointer() const { return true; }

private:
    friend class FormPart;

    void onKeyDown(platform::KeyEvent& key) final;
    void onKeyUp(platform::KeyEvent& key) final;
    void onChar(platform::CharEvent& typed) final;
    void onMouseDown(const platform::MouseEvent& mouse) final;
    void onMouseUp(const platform::MouseEvent& mouse) final;
    void onDoubleClick(const platform::MouseEvent& mouse) final;
    void onClick(const platform::MouseEvent& mouse) final;
    void onMouseMove(const platform::MouseEvent& mouse) final;
    /// Offers the input to the parts in the order in which they were made, until one takes it. Input that the form has
    /// not admitted goes only to parts that press controls, if the form accepts control presses.
    template <typename Event>
    bool partsTake(bool (FormPart::*take)(Event&), Event& event, bool admitted = true);
    void onCloseRequest() final;

    Session& session_;
    FormStyle style_;
    platform::Font font_;
    platform::Label continueLabel_;
    CancelButton cancelButton_;
    int heldContinueKey_ = 0;
    std::vector<FormPart*> parts_;
};

}  // namespace runtime
