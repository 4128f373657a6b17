#include "runtime/form/buttons.h"

#include "runtime/form/fitting.h"
#include "runtime/run/texts.h"

namespace runtime {

namespace colours = platform::colours;

namespace {

void paintButtonFace(platform::Canvas& canvas, platform::Rect bounds, bool pressed) {
    const int left = bounds.x;
    const int top = bounds.y;
    const int right = bounds.right() - 1;
    const int bottom = bounds.bottom() - 1;
    const platform::Colour outer = pressed ? colours::buttonText : colours::buttonHighlight;
    const platform::Colour inner = pressed ? colours::buttonShadow : colours::buttonLight;
    const int litEnd = pressed ? bottom : bottom - 1;

    canvas.fillRect(bounds, colours::buttonFace);
    canvas.line({left, top}, {left, litEnd}, outer);
    canvas.line({left + 1, top}, {left + 1, litEnd - 1}, inner);
    canvas.line({left, top}, {right, top}, outer);
    canvas.line({left + 1, top + 1}, {right, top + 1}, inner);
    canvas.line({left + 1, bottom - 1}, {right, bottom - 1}, colours::buttonShadow);
    canvas.line({left, bottom}, {right + 1, bottom}, colours::buttonText);
    canvas.line({right - 1, top + 1}, {right - 1, bottom - 1}, colours::buttonShadow);
    canvas.line({right, top}, {right, bottom}, colours::buttonText);
}

}  // namespace

void paintLabelButton(platform::Canvas& canvas, platform::Rect bounds, std::string_view caption,
                      const platform::Font& font, bool pressed) {
    constexpr int edges = 6;
    paintButtonFace(canvas, bounds, pressed);
    const platform::Font fitted = fittedFont(font, caption, bounds.width - edges);
    canvas.drawText({bounds.x + (bounds.width - 1 - platform::textWidth(fitted, caption)) / 2.0,
                     bounds.y + (bounds.height - 1 - platform::textHeight(fitted)) / 2.0 + (pressed ? 1 : 0)},
                    caption, fitted, colours::buttonText);
}

LabelButton::LabelButton(platform::Form& form, const platform::Look& look) : PictureBox(form, look) {
    paintLabelButton(canvas(), canvas().bounds(), text(), font());
}

ButtonKey::ButtonKey(ExerciseForm& form, platform::Control& button, int code, bool focuses, KeyPress press)
    : FormPart(form), button_(button), code_(code), focuses_(focuses), when_(press) {}

bool ButtonKey::takeKey(platform::KeyEvent& key) {
    const int code = code_ != 0 ? code_ : keyOf(button_.text());
    // The auto-repeats of a key held for a release are still this button's.
    if (key.repeat && heldCode_ != 0 && key.code == heldCode_) {
        key.swallow();
        return true;
    }
    if (!button_.usable() || key.repeat || key.code != code) return false;
    // The key has done its work: it must not also land in a text box that has the focus.
    key.swallow();
    if (when_ == KeyPress::Release) {
        heldCode_ = code;
    } else {
        press();
    }
    return true;
}

bool ButtonKey::takeKeyUp(platform::KeyEvent& key) {
    if (heldCode_ == 0 || key.code != heldCode_) return false;
    heldCode_ = 0;
    key.swallow();
    // A button hidden while its key was held, as by the end of the task, is not pressed.
    if (button_.usable()) press();
    return true;
}

void ButtonKey::press() {
    if (focuses_) button_.setFocus();
    button_.click();
}

void drawCancelButton(platform::Canvas& canvas, platform::Rect bounds) {
    paintButtonFace(canvas, bounds, false);
    const int top = bounds.y;
    const int bottom = bounds.bottom() - 1;
    for (const int shift : {0, 1}) {
        const int left = bounds.x + 4 + shift;
        const int right = bounds.right() - 5 + shift;
        canvas.line({left, top + 3}, {right, bottom - 3}, colours::buttonText);
        canvas.line({left, bottom - 4}, {right, top + 2}, colours::buttonText);
    }
}

}  // namespace runtime
