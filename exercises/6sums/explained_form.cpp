// Word problems and picture tasks, with a second try and an explanation where the alternative has them.

#include "base/number.h"
#include "base/text.h"
#include "exercises/6sums/answer_form.h"
#include "exercises/6sums/forms.h"
#include "runtime/form/fitting.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"
#include "runtime/run/keys.h"

namespace sums {
namespace {

using platform::Alignment;
using platform::Font;
using platform::Label;
using runtime::designWidth;

constexpr runtime::DesignRect continueBounds{270, 420, 100, 30};

Font bold(double pointSize, const std::string& family = "Arial") {
    return {.family = family, .pointSize = pointSize, .bold = true};
}

void draw(runtime::ExerciseForm& form, const Illustration& illustration) {
    form.zpaint(illustration.picture, {.at = form.sketch().at(illustration.at),
                                       .colour = static_cast<int>(Slot::Picture),
                                       .scale = form.scale().scaleX(illustration.scale),
                                       .fill = false});
}

/// Explains a picture task with a second picture.
class PictureExplanation : public runtime::ExerciseForm {
public:
    PictureExplanation(runtime::Session& session, const ExplainedTask& task)
        : ExerciseForm(session, {.place = "formErklärungGrafisch: Form_Load", .continueBounds = continueBounds}) {
        caption_.setText(task.explanation);
        draw(*this, *task.explainingPicture);
        offerContinue();
    }

private:
    Label caption_{*this, scaled({.bounds = {0, 20, designWidth, 60},
                                  .font = bold(12),
                                  .textColour = colour(Slot::Text),
                                  .align = Alignment::Centre})};
};

/// The prompt, the box and the verdict of one try, side by side.
struct AnswerRow {
    AnswerRow(runtime::ExerciseForm& form, const std::string& promptText, int top)
        : prompt(form, form.scaled({.bounds = {10, top, 200, 30},
                                    .text = promptText,
                                    .font = bold(14.25),
                                    .textColour = form.colour(Slot::Task),
                                    .autoSize = true})),
          box(form, form.scaled({.bounds = {210, top, 100, 26}, .font = bold(12, "MS Sans Serif")})),
          verdict(form, form.scaled({.bounds = {310, top, 330, 30}})) {}

    void open() {
        box.setText("");
        box.setEnabled(true);
        prompt.show();
        box.show();
        verdict.hide();
        box.setFocus();
    }

    void hide() {
        prompt.hide();
        box.hide();
        verdict.hide();
    }

    void takeOver(AnswerRow& other) {
        box.setText(other.box.text());
        verdict.setFont(other.verdict.font());
        verdict.setTextColour(other.verdict.look().textColour);
        verdict.setText(other.verdict.text());
        other.hide();
    }

    Label prompt;
    platform::TextBox box;
    Label verdict;
};

AnswerFormStyle formStyle() {
    return {.form = {.place = "Form4: newTask",
                     .continueBounds = continueBounds,
                     .continueBold = true,
                     .answerKeyContinues = true},
            .numberBounds = {560, 2, 50, 15},
            .numberPointSize = 8.5,
            .rule = Slot::Text,
            .statusFont = bold(9.75, "MS Sans Serif"),
            // Whether to explain the task is asked once it has been answered, with the keys of yes and no.
            .input = {.onlyWhileAnswering = false}};
}

class ExplainedForm : public AnswerForm {
public:
    ExplainedForm(runtime::Session& session, const Lesson& lesson, int listOffset, int firstEntry)
        : AnswerForm(session, lesson, formStyle()), listOffset_(listOffset), firstEntry_(firstEntry) {
        arrange(firstTry_);
        arrange(secondTry_);
        yes_.onClick = [this] { answerQuestion(true); };
        no_.onClick = [this] { answerQuestion(false); };
    }

private:
    const ExplainedTask& task() const {
        return lesson_.explainedTasks[(firstEntry_ + session().phase.taskNo - 1) % lesson_.explainedTasks.size()];
    }

    void arrange(AnswerRow& row) {
        const int gapPixels = platform::toPixel(scale().scaleX(15));
        platform::Rect box = row.box.bounds();
        box.x = row.prompt.bounds().right() + gapPixels;
        box.width = answerWidth(scaled({.font = bold(16.5)}).font);
        row.box.setBounds(box);
        row.verdict.setBounds(platform::Rect::fromEdges(box.right() + gapPixels, box.y, scale().playArea().right(),
                                                        row.verdict.bounds().bottom()));
        prepareBox(row.box, false);
    }

    void presentTask() override {
        beginTask();
        showQuestion(false);
        explanation_.hide();
        secondTry_.hide();
        text_.setText(task().text);
        if (task().illustration) draw(*this, *task().illustration);
        firstTry_.open();
    }

    // The answer

    void feedback() override {
        const runtime::Place place(session(), "Form4: feedback");
        const int tryNo = secondTry_.box.visible() ? 2 : 1;
        AnswerRow& row = tryNo == 1 ? firstTry_ : secondTry_;
        const bool right = typedValue(takeAnswer(row.box)) == task().solution;
        if (right) {
            showVerdict(row, runtime::praiseIfWanted(session()), Slot::Right);
        } else if (tryNo == 1 && parameters_.has(Mode::SecondTry)) {
            showVerdict(row, session().texts.errorText() + ". " + lesson_.texts[Text::SecondTryHint], Slot::Wrong);
            return secondTry_.open();
        } else {
            showVerdict(row, runtime::correctionIfWanted(session(), solutionText()), Slot::Wrong);
        }

        countTask(right ? tryNo : 0, listOffset_ + session().phase.taskNo, {}, tryNo == 2);
        lesson_.questionMode ? showQuestion(true) : leadOn(450, Slot::Answer, true);
    }

    std::string solutionText() const {
        const std::string text = base::str(task().solution);
        return parameters_.has(Option::DecimalComma) ? base::replace(text, ".", ",") : text;
    }

    void showVerdict(AnswerRow& row, const std::string& text, Slot slot) {
        runtime::setFittedText(row.verdict, text, row.prompt.font());
        row.verdict.setTextColour(colour(slot));
        row.verdict.show();
    }

    // The explanation

    void showQuestion(bool visible) {
        question_.setVisible(visible);
        yes_.setVisible(visible);
        no_.setVisible(visible);
    }

    void onKey(platform::KeyEvent& key) override {
        if (const auto yes = runtime::yesOrNo(session(), key.code); yes && question_.visible()) answerQuestion(*yes);
    }

    void answerQuestion(bool explain) {
        if (!explain) return nextTask();
        ++explanationsWanted_;
        showQuestion(false);
        if (task().explainingPicture) {
            PictureExplanation(session(), task()).run();
            return nextTask();
        }
        // The explanation covers the second row, and the first still asks for another try.
        if (secondTry_.box.visible()) firstTry_.takeOver(secondTry_);
        status_.hide();
        explanation_.setText(task().explanation);
        explanation_.show();
        offerContinue();
    }

    platform::Look centred(runtime::DesignRect bounds, const Font& font, const std::string& text = {}) const {
        return scaled({.bounds = bounds,
                       .text = text,
                       .font = font,
                       .textColour = colour(Slot::Task),
                       .align = Alignment::Centre});
    }

    int listOffset_;
    int firstEntry_;
    Label text_{*this, centred({0, 30, designWidth, 190}, bold(16.5, "Times New Roman"))};
    AnswerRow firstTry_{*this, lesson_.texts[Text::AnswerPrompt], 225};
    AnswerRow secondTry_{*this, lesson_.texts[Text::AnswerPrompt], 255};
    Label question_{*this, centred({0, 390, designWidth, 20}, status_.font().withSize(9.75),
                                   lesson_.texts[Text::ExplanationQuestion])};
    runtime::LabelButton yes_{*this, scaled({.bounds = {230, 420, 80, 30}, .text = session().texts.yesWord})};
    runtime::LabelButton no_{*this, scaled({.bounds = {330, 420, 80, 30}, .text = session().texts.noWord})};
    Label explanation_{*this, scaled({.bounds = {10, 260, 620, 140},
                                      .font = bold(12),
                                      .textColour = colour(Slot::ExplanationText),
                                      .backColour = colour(Slot::ExplanationBack),
                                      .align = Alignment::Centre,
                                      .middle = true})};
};

}  // namespace

Outcome playExplainedTasks(runtime::Session& session, const Lesson& lesson, int listOffset, int firstEntry) {
    ExplainedForm form(session, lesson, listOffset, firstEntry);
    form.run();
    return form.outcome();
}

}  // namespace sums
