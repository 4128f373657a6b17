#include "ddraw/framework/instruction_window.h"

#include "base/path.h"
#include "base/text.h"
#include "ddraw/framework/decorations.h"
#include "ddraw/framework/errors.h"
#include "ddraw/framework/instruction_page.h"
#include "formats/variant_file.h"

namespace ddraw {
namespace {

namespace key = platform::key;
using platform::Alignment;

constexpr double titlePoints = 20;
constexpr int longestButtonRow = 17;

/// With the colour set first, the canvas is filled only once.
platform::Canvas& blankCanvas(platform::Form& window) {
    window.setBackColour(platform::colours::lightGrey);
    return window.canvas();
}

}  // namespace

InstructionWindow::InstructionWindow(Session& session, const Profile& profile, const Exercise& exercise,
                                     std::function<void(int)> start)
    : session_(session),
      profile_(profile),
      exercise_(exercise),
      start_(std::move(start)),
      page_(blankCanvas(*this), session.playArea),
      offerMade_(profile.offersPractice && session.command.alternativeOption != 0 &&
                 session.settings.runModeFlags.has(formats::RunMode::OfferPractice)),
      cancelField_(*this, {.bounds = session.playArea.map(cancelField),
                           .visible = session.showsCancelButton() || profile.hiddenCancelFieldActs}),
      continueLabel_(*this, continueLook(session, session.playArea, {270, 430, 100, 30}, profile.continuePoints)),
      offerQuestion_(*this, look({100, 430, 300, 30}, session.prb.practiceQuestion, profile.instructionPoints)),
      yesButton_(*this, look({400, 430, 60, 30}, session.prb.yesWord, profile.buttonPoints)),
      noButton_(*this, look({480, 430, 60, 30}, session.prb.noWord, profile.buttonPoints)),
      variantQuestion_(*this, look(profile.variantQuestion, session.prb.variantQuestion, profile.instructionPoints,
                                   Alignment::Right)),
      variantLetter_(*this, look({380, 370, 20, 30}, "", profile.instructionPoints, Alignment::Right)) {
    setTitle(std::string(profile.windowTitle.empty() ? profile.caption : profile.windowTitle));
    ReadInstru(page_, {.pointSize = profile.instructionPoints}, session.settings, exercise.textLines);
    if (session.showsCancelButton()) drawCancelButton(page_);

    cancelField_.onClick = [this] { session_.writerdatcancel(); };
    continueLabel_.onClick = noButton_.onClick = [this] { startPlay(); };
    yesButton_.onClick = [this] { AcceptPractice(); };

    if (offerMade_) session.record.stateWord1.set(formats::RunState::Practice);
    if (exercise.variantCount > 0) PickVariant();
    enter(!variantButtons_.empty() ? Step::Variant : offerMade_ ? Step::Practice : Step::Continue);
}

platform::Look InstructionWindow::look(platform::Rect bounds, std::string text, double points, Alignment align) const {
    const Viewport& view = session_.playArea;
    return {.bounds = view.map(bounds),
            .text = std::move(text),
            .font = view.scale({.pointSize = points}),
            .align = align,
            .middle = true,
            .visible = false};
}

void InstructionWindow::enter(Step step) {
    step_ = step;
    const bool offering = step == Step::Practice;
    for (platform::Button& button : variantButtons_) button.setVisible(step == Step::Variant);
    variantQuestion_.setVisible(!variantButtons_.empty() && step != Step::Title);
    variantLetter_.setVisible(offering);
    offerQuestion_.setVisible(offering);
    yesButton_.setVisible(offering);
    noButton_.setVisible(offering);
    continueLabel_.setVisible(step == Step::Continue);
    if (offering) yesButton_.setFocus();
}

void InstructionWindow::onKeyDown(platform::KeyEvent& pressed) {
    if (session_.isCancelKey(pressed)) session_.writerdatcancel();
    const int letter = pressed.code - 'A' + 1;
    if (pressed.held.alt || pressed.repeat) {
        pressed.swallow();
    } else if (step_ == Step::Variant && letter >= 1 && letter <= exercise_.variantCount) {
        pressed.swallow();
        ChooseVariant(letter);
    } else if (step_ == Step::Practice && pressed.code >= key::left && pressed.code <= key::down) {
        pressed.swallow();
        (focus() == &yesButton_ ? noButton_ : yesButton_).setFocus();
    } else if (step_ == Step::Continue && session_.isContinueKey(pressed)) {
        startPlay();
    }
}

void InstructionWindow::onChar(platform::CharEvent& typed) {
    if (step_ != Step::Practice) return;
    const char32_t letter = base::upper(typed.character);
    if (letter == session_.prb.yesKey()) {
        AcceptPractice();
    } else if (letter == session_.prb.noKey()) {
        startPlay();
    }
}

std::string InstructionWindow::variantFile() const {
    return session_.settings.exchangeFile(formats::variantFileName);
}

int InstructionWindow::variantPosition() const {
    return formats::variantPosition(session_.command.exerciseNumber, session_.command.alternativeNumber);
}

void InstructionWindow::PickVariant() {
    if (!base::fileExists(variantFile())) throw FatalError("fileopenerror: " + variantFile());
    const std::optional<int> variant =
        chooseVariant(variantFile(), variantPosition(), session_.settings.runModeSelection, exercise_.variantCount);
    variant ? takeVariant(*variant) : OfferVariants();
}

void InstructionWindow::OfferVariants() {
    constexpr int pitch = 30;
    const int count = exercise_.variantCount;
    const int perRow = count > longestButtonRow ? (count + 1) / 2 : count;
    const int left = (designWidth - pitch * perRow) / 2;
    for (int i = 0; i < count; ++i) {
        const platform::Rect bounds{left + pitch * (i % perRow), 400 + pitch * (i / perRow), 20, 20};
        variantButtons_.emplace_back(*this, look(bounds, formats::variantLetter(i + 1), profile_.buttonPoints));
        variantButtons_.back().onClick = [this, i] { ChooseVariant(i + 1); };
    }
}

void InstructionWindow::ChooseVariant(int variant) {
    formats::storeVariant(variantFile(), variantPosition(), variant);
    takeVariant(variant);
    variantLetter_.setText(session_.record.variantLetter);
    offerMade_ ? enter(Step::Practice) : startPlay();
}

void InstructionWindow::takeVariant(int variant) {
    variant_ = variant;
    session_.record.variantLetter = formats::variantLetter(variant);
}

void InstructionWindow::AcceptPractice() {
    session_.practiceRun = true;
    session_.record.stateWord2.set(formats::RunState::Practice);
    enter(Step::Title);
    clear();
    if (session_.showsCancelButton()) drawCancelButton(page_);
    titleAt_ = {0, designHeight - page_.textHeight({.pointSize = titlePoints})};
    titleTimer_.start(200);
}

/// Earlier copies stay, so the title climbs the screen as a staircase.
void InstructionWindow::moveTitle() {
    const platform::Font font{.pointSize = titlePoints};
    const std::string& title = session_.prb.practiceTitle;
    if (titleAt_.x + page_.textWidth(font, title) > profile_.titleLimit.x || titleAt_.y < profile_.titleLimit.y) {
        return startPlay();
    }
    page_.TextAt(font, title, titleAt_, platform::colours::black);
    titleAt_ = titleAt_ + platform::PointF{30, -30};
}

void InstructionWindow::startPlay() {
    titleTimer_.stop();
    start_(variant_);
    close();
}

}  // namespace ddraw
