#include "ddraw/framework/instruction_window.h"

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/instruction_file.h"
#include "formats/variant_file.h"
#include "runtime/run/errors.h"
#include "runtime/run/keys.h"
#include "runtime/run/results.h"

namespace ddraw {
namespace {

namespace key = platform::key;
using platform::Alignment;

constexpr double answerPoints = 12;

}  // namespace

void ReadInstru(platform::Canvas& canvas, const runtime::Session& session, const Profile& profile,
                const std::vector<std::string>& textLines) {
    const formats::VvorSettings& settings = session.settings;
    auto lines = base::readLines(settings.exchangeFile(formats::instructionFileName), settings.codePage());
    if (profile.trimsInstruction) {
        // The one blank is the margin that all other instructions have.
        for (std::string& line : lines) {
            if (!formats::IsDoubleRuleLine(line)) line = " " + base::trim(line);
        }
    }
    for (const std::string& line : textLines) lines.push_back(" " + line);
    runtime::printInstruction(canvas, session.scale, lines, {.font = session.scale.font(profile.instructionPoints)});
}

InstructionWindow::InstructionWindow(runtime::Session& session, const Profile& profile, const Exercise& exercise,
                                     std::function<void(int)> start)
    : session_(session),
      exercise_(exercise),
      start_(std::move(start)),
      view_(session.scale.playArea()),
      offerMade_(profile.offersPractice && session.commandLine.alternativeOption != 0 &&
                 session.settings.runModeFlags.has(formats::RunMode::OfferPractice)),
      title_(*this, session.scale, session.texts.practiceTitle, profile.titleLimits),
      cancelButton_(*this, {.bounds = view_.map(runtime::cancelButtonBounds),
                            .visible = session.has(formats::General::CancelButton)}),
      hiddenCancelField_(*this, {.bounds = cancelButton_.bounds(),
                                 .visible = !cancelButton_.visible() && profile.hiddenCancelFieldActs}),
      continueLabel_(*this, continueLook(session, view_, {270, 430, 100, 30}, profile.continuePoints)),
      offerQuestion_(*this, look({100, 430, 300, 30}, session.texts.practiceQuestion, profile.instructionPoints)),
      yesButton_(*this, look({400, 430, 60, 30}, session.texts.yesWord, answerPoints)),
      noButton_(*this, look({480, 430, 60, 30}, session.texts.noWord, answerPoints)),
      variantQuestion_(*this, look(profile.variantQuestion, session.texts.variantQuestion, profile.instructionPoints,
                                   Alignment::Right)),
      variantLetter_(*this, look({380, 370, 20, 30}, "", profile.instructionPoints, Alignment::Right)) {
    setTitle(std::string(profile.windowTitle.empty() ? profile.caption : profile.windowTitle));
    setBackColour(platform::colours::lightGrey);
    ReadInstru(canvas(), session, profile, exercise.textLines);

    cancelButton_.onClick = hiddenCancelField_.onClick = [this] { ddraw::writerdatcancel(session_); };
    continueLabel_.onClick = noButton_.onClick = [this] { startPlay(); };
    yesButton_.onClick = [this] { AcceptPractice(); };

    if (offerMade_) runtime::noteOffer(session, formats::RunState::Practice);
    if (exercise.variantCount > 0) PickVariant();
    enter(!variantButtons_.empty() ? Step::Variant : offerMade_ ? Step::Practice : Step::Continue);
}

platform::Look InstructionWindow::look(runtime::DesignRect bounds, std::string text, double points,
                                       Alignment align) const {
    return {.bounds = view_.map(bounds),
            .text = std::move(text),
            .font = view_.scale({.pointSize = points}),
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
    if (runtime::isCancelKey(session_.settings, pressed)) ddraw::writerdatcancel(session_);
    const int letter = pressed.code - 'A' + 1;
    if (pressed.held.alt || pressed.repeat) {
        pressed.swallow();
    } else if (step_ == Step::Variant && letter >= 1 && letter <= exercise_.variantCount) {
        pressed.swallow();
        ChooseVariant(letter);
    } else if (step_ == Step::Practice && pressed.code >= key::left && pressed.code <= key::down) {
        pressed.swallow();
        (focus() == &yesButton_ ? noButton_ : yesButton_).setFocus();
    } else if (step_ == Step::Continue && ddraw::isContinueKey(session_, pressed)) {
        startPlay();
    }
}

void InstructionWindow::onChar(platform::CharEvent& typed) {
    if (step_ != Step::Practice) return;
    const char32_t letter = base::upper(typed.character);
    if (letter == session_.texts.yesKey()) {
        AcceptPractice();
    } else if (letter == session_.texts.noKey()) {
        startPlay();
    }
}

std::string InstructionWindow::variantFile() const {
    return session_.settings.exchangeFile(formats::variantFileName);
}

int InstructionWindow::variantPosition() const {
    return formats::variantPosition(session_.commandLine.exerciseNumber, session_.commandLine.alternativeNumber);
}

void InstructionWindow::PickVariant() {
    // Told by its box alone, without a line in the log.
    if (!base::fileExists(variantFile())) throw runtime::boxOnly("fileopenerror: " + variantFile());
    const std::optional<int> variant =
        chooseVariant(variantFile(), variantPosition(), session_.settings.runModeSelection, exercise_.variantCount);
    variant ? takeVariant(*variant) : OfferVariants();
}

void InstructionWindow::OfferVariants() {
    for (int i = 0; i < exercise_.variantCount; ++i) {
        const runtime::DesignRect bounds = runtime::letterBounds(i, exercise_.variantCount, 400);
        variantButtons_.emplace_back(*this, look(bounds, formats::variantLetter(i + 1), runtime::letterPoints));
        variantButtons_.back().onClick = [this, i] { ChooseVariant(i + 1); };
    }
}

void InstructionWindow::ChooseVariant(int variant) {
    formats::storeVariant(variantFile(), variantPosition(), variant);
    takeVariant(variant);
    variantLetter_.setText(formats::variantLetter(variant));
    offerMade_ ? enter(Step::Practice) : startPlay();
}

void InstructionWindow::takeVariant(int variant) {
    variant_ = variant;
    runtime::noteVariant(session_, variant);
}

void InstructionWindow::AcceptPractice() {
    session_.phase.practice = true;
    runtime::noteOfferTaken(session_, formats::RunState::Practice);
    enter(Step::Title);
    clear();
    title_.start([this] { startPlay(); });
}

void InstructionWindow::startPlay() {
    start_(variant_);
    close();
}

}  // namespace ddraw
