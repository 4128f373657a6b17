#include "exercises/6sums/answer_form.h"

#include "runtime/parts/answer_box.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"

namespace sums {
namespace {

using formats::RunMode;

/// The OK button, which Enter presses, gives way to the continue label or the prompt to wait.
runtime::TaskLayout layoutOf(const AnswerFormStyle& style) {
    return {.form = style.form,
            .taskNumber = {.bounds = style.numberBounds,
                           .pointSize = style.numberPointSize,
                           .slot = static_cast<int>(Slot::Header),
                           .practiceMark = runtime::TaskNumberStyle::PracticeMark::None},
            .ok = runtime::OkButtonStyle{.pointSize = 12, .enterPresses = true},
            .input = style.input,
            .after = runtime::AfterAnswer::Stay};
}

}  // namespace

AnswerForm::AnswerForm(runtime::Session& session, const Lesson& lesson, const AnswerFormStyle& style)
    : TaskForm(session, layoutOf(style)),
      lesson_(lesson),
      parameters_(lesson.parameters),
      status_(*this, scaled({.bounds = {0, 360, runtime::designWidth, 30},
                             .font = style.statusFont,
                             .textColour = colour(Slot::Status),
                             .align = platform::Alignment::Centre})),
      ruleSlot_(style.rule),
      title_(*this, scaled({.bounds = {10, 2, 500, 17},
                            .text = session.phase.practice ? session.texts.practiceTitle : lesson.title(),
                            .font = {.family = "MS Sans Serif"},
                            .textColour = colour(Slot::Header),
                            .visible = session.has(RunMode::ShowTaskNumber)})) {
    okButton().onClick = [this] { feedback(); };
}

void AnswerForm::beginTask() {
    clear();
    if (session().has(RunMode::ShowTaskNumber)) {
        sketch().line({0, 20}, {runtime::designWidth, 20}, colour(ruleSlot_));
    }
    status_.hide();
    startAnswer();
}

void AnswerForm::prepareBox(platform::TextBox& box, bool fractions) {
    box.setTextColour(colour(Slot::Answer));
    box.setBackColour(colour(Slot::Background));
    box.setMaxLength(parameters_.answerLength);
    runtime::acceptNumbers(box, session(), {.decimals = parameters_.resultDecimals(), .fractions = fractions});
}

int AnswerForm::answerWidth(const platform::Font& font) const {
    constexpr int withoutLimit = 8;
    constexpr int widest = 20;
    const int length = parameters_.answerLength > 0 ? std::min(parameters_.answerLength, widest) : withoutLimit;
    return platform::textWidth(font, "a") * length;
}

std::string AnswerForm::takeAnswer(platform::TextBox& box) {
    const std::string typed = box.text();
    box.setEnabled(false);
    if (typed.empty()) box.setText("0");
    return typed;
}

void AnswerForm::countTask(int rightAtTry, int item, std::string levelMark, bool secondTry) {
    const double seconds = answer({.right = rightAtTry > 0,
                                   .value = rightAtTry,
                                   .item = item,
                                   .helps = rightAtTry > 1,
                                   .counts = {{secondTries, secondTry ? 1 : 0}},
                                   .levelMark = std::move(levelMark)});
    status_.setText(runtime::timeScoreText(session(), seconds, runtime::runningScore(session(), tally().all())));
    status_.show();
}

void AnswerForm::leadOn(int promptTop, Slot promptSlot, bool boldPrompt) {
    if (parameters_.showsContinueLabel()) {
        offerContinue();
    } else {
        // Placed on the play area like everything else: unmapped, it would land on the feedback of a larger screen.
        const std::string& prompt = session().texts.waitText;
        platform::Font font = scale().font(10);
        font.bold = boldPrompt;
        // A prompt wider than the play area starts at its left edge.
        const double top = promptTop;
        if (sketch().textWidth(prompt, font) / 2.0 > runtime::designWidth / 2.0) {
            sketch().text({0, top}, prompt, font, colour(promptSlot));
        } else {
            sketch().centredText({runtime::designWidth / 2.0, top}, prompt, font, colour(promptSlot));
        }
    }
    if (parameters_.pauseLength > 0) continueAfter(parameters_.pauseLength);
}

}  // namespace sums
