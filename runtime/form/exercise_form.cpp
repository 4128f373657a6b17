#include "runtime/form/exercise_form.h"

#include "runtime/form/buttons.h"
#include "runtime/form/fitting.h"
#include "runtime/run/errors.h"
#include "runtime/run/keys.h"
#include "runtime/run/palette.h"
#include "runtime/run/results.h"

namespace runtime {

CancelButton::CancelButton(platform::Form& form, const platform::Look& look) : PictureBox(form, look) {
    drawCancelButton(canvas(), canvas().bounds());
}

FormPart::FormPart(ExerciseForm& form) : host_(form) {
    form.parts_.push_back(this);
}

FormPart::~FormPart() {
    std::erase(host_.parts_, this);
}

ExerciseForm::ExerciseForm(Session& session, const FormStyle& style)
    : session_(session),
      style_(style),
      font_(session.scale.font(style.pointSize)),
      continueLabel_(*this, buttonLook(style.continueBounds,
                                       style.continueCaption.empty() ? session.texts.continueCaption
                                                                     : std::string(style.continueCaption),
                                       style.continuePointSize)),
      cancelButton_(*this,
                    scaled({.bounds = style.cancelBounds,
                            .visible = !style.neverCancelButton &&
                                       (style.alwaysCancelButton || session.has(formats::General::CancelButton))})) {
    if (!style.plainColours) setBackColour(colour(Palette::background));

    constexpr int margins = 6;
    platform::Font continueFont = continueLabel_.font();
    continueFont.bold = style.continueBold;
    continueLabel_.setFont(fittedFont(continueFont, continueLabel_.text(), continueLabel_.bounds().width - margins));
    continueLabel_.onClick = [this] {
        continueLabel_.hide();
        onContinue();
    };
    cancelButton_.onClick = [this] { onCancel(); };
}

void ExerciseForm::run() {
    const Place place(session_, style_.place);
    cancelButton_.raise();
    showModal();
}

platform::Colour ExerciseForm::slotColour(int slot) const {
    return session_.palette[slot];
}

platform::Look ExerciseForm::scaled(DesignLook design) const {
    platform::Look look = design.at(scale().mapRect(design.bounds));
    look.font = design.font == platform::Font{} ? font_ : design.font.withSize(scale().scaleY(design.font.pointSize));
    return look;
}

platform::Look ExerciseForm::buttonLook(DesignRect bounds, std::string caption, double pointSize) const {
    return scaled({.bounds = bounds,
                   .text = std::move(caption),
                   .font = {.pointSize = pointSize},
                   .backColour = platform::colours::buttonFace,
                   .align = platform::Alignment::Centre,
                   .middle = true,
                   .border = true,
                   .visible = false});
}

void ExerciseForm::printAt(DesignPoint at, std::string_view text, platform::Colour colour) {
    printAt(at, text, colour, font_);
}

void ExerciseForm::printAt(DesignPoint at, std::string_view text, platform::Colour colour, const platform::Font& font) {
    canvas().drawText(scale().map(at), text, font, colour);
}

void ExerciseForm::printCentred(DesignPoint at, std::string_view text, platform::Colour colour) {
    printCentred(at, text, colour, font_);
}

void ExerciseForm::printCentred(DesignPoint at, std::string_view text, platform::Colour colour,
                                const platform::Font& font) {
    canvas().drawText(scale().map(at) - platform::PointF(platform::textWidth(font, text) / 2.0, 0), text, font, colour);
}

void ExerciseForm::printFitted(double top, std::string_view text, platform::Colour colour) {
    printFitted(top, text, colour, font_);
}

void ExerciseForm::printFitted(double top, std::string_view text, platform::Colour colour, const platform::Font& font) {
    printCentred({designWidth / 2, top}, text, colour, fittedFont(font, text, scale().playArea().width));
}

platform::PointF ExerciseForm::zpaint(const vec::Picture& picture, const vec::Placement& placement) {
    return session_.pictures.value().zpaint(canvas(), picture, session_.palette.slots(), placement);
}

void ExerciseForm::framePlayArea(platform::Colour colour) {
    const platform::Rect area = scale().playArea();
    if (area.width < scale().screen().width) canvas().frameRect(area.grown(1), colour);
}

void ExerciseForm::wipe(platform::Colour frame) {
    clear();
    framePlayArea(frame);
}

void ExerciseForm::offerContinue() {
    continueLabel_.raise();
    continueLabel_.show();
}

void ExerciseForm::onKeyDown(platform::KeyEvent& key) {
    if (isCancelKey(session_.settings, key)) onCancel();
    if (!continueLabel_.usable() || !session_.texts.isContinueKey(key.code)) {
        const bool admitted = admitsKey(key);
        if (!partsTake(&FormPart::takeKey, key, admitted) && admitted) onKey(key);
        const bool answered = continueLabel_.usable() && session_.texts.isContinueKey(key.code);
        if (answered && style_.answerKeyContinues && !key.repeat) continueLabel_.click();
        return;
    }

    key.swallow();
    // A key that is still held from the answer must not sweep the feedback away unread.
    if (key.repeat) return;
    if (style_.continueOnRelease) {
        heldContinueKey_ = key.code;
    } else {
        continueLabel_.click();
    }
}

void ExerciseForm::onKeyUp(platform::KeyEvent& key) {
    if (key.code != heldContinueKey_) {
        if (!partsTake(&FormPart::takeKeyUp, key, admitsKey(key))) onKeyRelease(key);
        return;
    }
    heldContinueKey_ = 0;
    if (continueLabel_.usable()) continueLabel_.click();
}

void ExerciseForm::onChar(platform::CharEvent& typed) {
    if (admitsPointer() && !partsTake(&FormPart::takeCharacter, typed)) onCharacter(typed);
}

void ExerciseForm::onMouseDown(const platform::MouseEvent& mouse) {
    if (admitsPointer() && !partsTake(&FormPart::takeMouseDown, mouse)) onMousePress(mouse);
}

void ExerciseForm::onMouseUp(const platform::MouseEvent& mouse) {
    if (!partsTake(&FormPart::takeMouseUp, mouse)) onMouseRelease(mouse);
}

void ExerciseForm::onDoubleClick(const platform::MouseEvent& mouse) {
    if (admitsPointer() && !partsTake(&FormPart::takeDoubleClick, mouse)) onMouseDoublePress(mouse);
}

void ExerciseForm::onClick(const platform::MouseEvent& mouse) {
    if (admitsPointer()) onMouseClick(mouse);
}

void ExerciseForm::onMouseMove(const platform::MouseEvent& mouse) {
    if (admitsPointer()) onPointerMove(mouse);
}

template <typename Event>
bool ExerciseForm::partsTake(bool (FormPart::*take)(Event&), Event& event, bool admitted) {
    // By index: what a part does with the input may bring up or remove another part.
    for (size_t index = 0; index < parts_.size(); ++index) {
        FormPart& part = *parts_[index];
        const bool seen = admitted || (part.pressesControl() && acceptsControlPress());
        if (seen && (!part.condition_ || part.condition_()) && (part.*take)(event)) return true;
    }
    return false;
}

void ExerciseForm::onCloseRequest() {
    onCancel();
}

void ExerciseForm::onCancel() {
    writerdatcancel(session_);
}

}  // namespace runtime
