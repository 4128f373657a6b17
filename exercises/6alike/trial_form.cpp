#include "exercises/6alike/trial_form.h"

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "platform/sound.h"
#include "runtime/form/buttons.h"
#include "runtime/run/feedback.h"
#include "runtime/run/session.h"

namespace alike {
namespace {

constexpr int fieldWidth = 81;
constexpr int fieldHeight = 33;
constexpr int yesLeft = 320;
constexpr int noLeft = 420;

runtime::TaskLayout taskLayout() {
    return {.form = {.place = "form1:newtask", .pointSize = 12},
            .taskNumber = {.bounds = {520, 3, 80, 25}, .pointSize = 12, .practiceSeparator = " "},
            .sounds = runtime::AnswerSounds::None,
            .after = runtime::AfterAnswer::Stay,
            .firstHalf = runtime::FirstHalf::RoundedDown};
}

}  // namespace

TrialForm::TrialForm(runtime::Session& session, const Parameters& parameters, const TrialLayout& layout)
    : TaskForm(session, taskLayout()),
      parameters_(parameters),
      layout_(layout),
      instruction_(*this, scaled(parameters.has(Option::AnswerButtons)
                                     ? runtime::DesignLook{.bounds = {0, layout.answerTop + 4, 300, 33},
                                                           .text = parameters.texts[parameters.instructionIndex],
                                                           .font = {.pointSize = 12},
                                                           .textColour = colour(Slot::Text),
                                                           .align = platform::Alignment::Right,
                                                           .visible = false}
                                     : runtime::DesignLook{.bounds = {0, layout.answerTop + 4, 640, 33},
                                                           .text = parameters.texts[Text::CentredInstruction],
                                                           .font = {.pointSize = 12},
                                                           .textColour = colour(Slot::Text),
                                                           .align = platform::Alignment::Centre,
                                                           .visible = false})),
      feedback_(*this, scaled({.bounds = {0, layout.feedbackTop, 640, 33},
                               .font = {.pointSize = 14.25},
                               .align = platform::Alignment::Centre,
                               .visible = false})),
      timeout_([this] { timeUp(); }) {}

void TrialForm::presentTask() {
    // The key that answered the last task is still down: the next waits for its release.
    if (keyHeld_) {
        waitingForRelease_ = true;
        return;
    }
    show();
}

void TrialForm::show() {
    feedback_.hide();
    wipe();
    same_ = presentPair();
    instruction_.show();
    if (parameters_.has(Option::AnswerButtons)) {
        drawButton(true, false);
        drawButton(false, false);
    }
    timeout_.startOnce(std::round(parameters_.answerSeconds * 1000));
    if (parameters_.has(Option::Prompt) && !promptSound().empty()) platform::playSound(promptSound());
    startAnswer();
}

platform::Rect TrialForm::fieldPixels(bool yes) {
    return sketch().area({yes ? yesLeft : noLeft, layout_.answerTop, fieldWidth, fieldHeight});
}

void TrialForm::drawButton(bool yes, bool pressed) {
    const runtime::Session& s = session();
    runtime::paintLabelButton(canvas(), fieldPixels(yes), yes ? s.texts.yesWord : s.texts.noWord, scale().font(14),
                              pressed);
}

void TrialForm::onCharacter(platform::CharEvent& typed) {
    if (keyHeld_) return;
    const char32_t upper = base::upper(typed.character);
    const std::string& yesWord = session().texts.yesWord;
    const std::string& noWord = session().texts.noWord;
    const auto initial = [](const std::string& word) {
        return word.empty() ? U'\0' : base::upper(base::characterAt(word, 0));
    };
    if (upper == initial(yesWord) || typed.character == U'+') {
        judge(true, true);
    } else if (upper == initial(noWord) || typed.character == U'-') {
        judge(false, true);
    }
}

void TrialForm::onKeyRelease(platform::KeyEvent&) {
    keyHeld_ = false;
    if (waitingForRelease_) {
        waitingForRelease_ = false;
        show();
    }
}

void TrialForm::onMousePress(const platform::MouseEvent& mouse) {
    if (fieldPixels(true).contains(mouse.position)) {
        drawButton(true, true);
        judge(true, false);
    } else if (fieldPixels(false).contains(mouse.position)) {
        drawButton(false, true);
        judge(false, false);
    }
}

void TrialForm::judge(bool yes, bool byKey) {
    if (!answering()) return;
    if (byKey) {
        keyHeld_ = true;
        if (parameters_.has(Option::AnswerButtons)) drawButton(yes, true);
    }
    timeout_.stop();
    const bool right = yes == same_;
    const std::string level = levelAfter(right);
    const double seconds = answer({.right = right, .item = item(), .levelMark = level, .leastSeconds = 0.1});
    noteAnswer(right, seconds);
    if (right && parameters_.has(Option::SuccessSound)) runtime::playSuccessIfWanted(session());
    if (!right && parameters_.has(Option::ErrorSound)) runtime::playWarnIfWanted(session());
    const std::string text = feedbackText(right, seconds);
    if (!text.empty()) {
        feedback_.setTextColour(colour(right ? layout_.rightSlot : layout_.wrongSlot));
        feedback_.setText(text);
        feedback_.show();
    }
    continueAfter(parameters_.pauseSeconds >= 0.1 ? parameters_.pauseSeconds : 0.001);
}

void TrialForm::timeUp() {
    // No answer in time counts as a wrong one, with the whole time.
    if (!answering()) return;
    const bool right = false;
    const std::string level = levelAfter(right);
    const double seconds = answer({.right = right, .item = item(), .levelMark = level, .leastSeconds = 0.1});
    noteAnswer(right, seconds);
    if (parameters_.has(Option::ErrorSound)) runtime::playWarnIfWanted(session());
    const std::string text = feedbackText(right, seconds);
    if (!text.empty()) {
        feedback_.setTextColour(colour(layout_.wrongSlot));
        feedback_.setText(text);
        feedback_.show();
    }
    continueAfter(parameters_.pauseSeconds >= 0.1 ? parameters_.pauseSeconds : 0.001);
}

std::string TrialForm::feedbackText(bool right, double seconds) const {
    std::string text = right ? runtime::praiseIfWanted(session()) : runtime::errorLineIfWanted(session());
    if (session().has(formats::Feedback::AnswerTime)) {
        std::string time = base::trim(base::str(base::ROUNDX(seconds, 2)));
        if (time.starts_with('.')) time = "0" + time;
        time += " sec";
        text = text.empty() ? time : text + "   " + time;
    }
    return text;
}

}  // namespace alike
