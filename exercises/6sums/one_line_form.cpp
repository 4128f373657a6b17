// Generated and listed tasks: one line in large type, with the answer box behind or under it.

#include <algorithm>

#include "base/text.h"
#include "exercises/6sums/answer_form.h"
#include "exercises/6sums/forms.h"
#include "platform/sound.h"
#include "runtime/form/fitting.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace sums {
namespace {

using formats::Feedback;
using platform::Font;
using platform::PointF;
using platform::textHeight;
using platform::textWidth;

constexpr double linePointSize = 36;
constexpr runtime::DesignPoint lineCorner{30, 110};

AnswerFormStyle formStyle() {
    return {.form = {.place = "Form2: newTask",
                     .pointSize = linePointSize,
                     .continueBounds = {270, 400, 100, 30},
                     .answerKeyContinues = true},
            .numberBounds = {550, 2, 60, 17},
            .numberPointSize = 10.5,
            .statusFont = {.pointSize = 12}};
}

class OneLineForm : public AnswerForm {
public:
    OneLineForm(runtime::Session& session, const Lesson& lesson, const NextTask& source)
        : AnswerForm(session, lesson, formStyle()), source_(source), difficulty_(lesson.ranges, lesson.rangeSteps) {
        prepareBox(box_, parameters_.has(Mode::Fractions));
    }

private:
    // The task

    void presentTask() override {
        task_ = source_(difficulty_);
        beginTask();
        if (parameters_.has(Option::PromptSound)) platform::playSound(session().settings.sharedSound("Prompt.wav"));
        Bausteine(splitRoots(task_.line));
    }

    /// Prints the line and places the answer box.
    void Bausteine(const PrintedLine& line) {
        const PointF corner = sketch().at(lineCorner);
        const Font lineFont = fitted(font(), line.text, corner.x);
        const int lineEnd = print(corner, line.text, lineFont, Slot::Task);
        for (const auto& [before, radicand] : line.roots) {
            wurzel(corner + PointF(textWidth(lineFont, before), 0), textWidth(lineFont, radicand), lineFont);
        }

        const platform::Size size{answerWidth(font()) + platform::toPixel(scale().scaleX(10)), textHeight(font())};
        boxUnderLine_ = lineEnd + size.width > sketch().at({600, 0}).x;
        const PointF at = boxUnderLine_ ? corner + PointF(0, size.height) : PointF(lineEnd, corner.y);
        box_.setBounds(platform::Rect::at(at.rounded(), size));
        box_.setText("");
        box_.setEnabled(true);
        box_.setFocus();
    }

    /// Draws a root sign from the top left corner of its two blanks. It grows with the type, not with the screen.
    void wurzel(PointF corner, int radicandWidth, const Font& lineFont) {
        const double unit = lineFont.pointSize / linePointSize;
        const auto at = [&](double x, double y) { return corner + PointF(x * unit, y * unit); };
        const PointF bar(radicandWidth, 0);
        canvas().polygon({at(0, 40), at(0, 39), at(6, 39), at(13, 63), at(25, -4), at(28, -4) + bar, at(28, -2.5) + bar,
                          at(26, -2.5), at(13, 68), at(5, 40)},
                         colour(Slot::Answer), colour(Slot::Answer));
    }

    // The answer

    void feedback() override {
        const runtime::Place place(session(), "Form2: feedback");
        const bool right = task_.accepts(takeAnswer(box_));
        right ? showRight() : showWrong();
        difficulty_.noteAnswer(right);
        if (difficulty_.adaptive()) level_ = difficulty_.level();
        countTask(right, task_.item, level_ ? std::to_string(*level_) : "");
        leadOn(440, Slot::Task, false);
    }

    double feedbackLeftPixel() { return sketch().at(lineCorner).x; }
    double underBox() const { return box_.bounds().bottom(); }

    void showRight() {
        const std::string praise = runtime::praiseIfWanted(session());
        const bool capitals = parameters_.modeWord2.hasAny({Option::CapitalPraise1, Option::CapitalPraise2});
        print({feedbackLeftPixel(), underBox() + scale().scaleY(20)}, capitals ? base::upper(praise) : praise, font(),
              Slot::Right);
    }

    void showWrong() {
        const double rowTop = underBox() + (boxUnderLine_ ? 0 : scale().scaleY(20));
        Font leadFont = scale().font(12);
        leadFont.bold = true;
        const PointF leadAt{feedbackLeftPixel(), rowTop + (textHeight(font()) - textHeight(leadFont)) / 2};
        if (!session().has(Feedback::Solution)) {
            if (session().has(Feedback::ErrorText)) print(leadAt, session().texts.errorLine, leadFont, Slot::Solution);
            return;
        }

        const int leadEnd = print(leadAt, session().texts.solutionLead + " ", leadFont, Slot::Solution);
        const PointF nextRow = leadAt + scale().stepPixels({0, 30});
        if (!task_.fractionAnswers.empty()) {
            showCancelling(nextRow);
        } else {
            const PointF underAnswer{std::max(box_.bounds().x, leadEnd), rowTop};
            print(task_.workedOut ? nextRow : underAnswer, task_.solutionText, font(), Slot::Solution);
        }
    }

    /// The steps in small type and the last form in large.
    void showCancelling(PointF at) {
        const std::string& solution = task_.solutionText;
        const size_t equals = solution.rfind('=');
        const size_t split = equals == solution.npos ? 0 : equals + 1;
        const Font small = scale().font(12);
        const PointF stepsAt = at + PointF(0, (textHeight(font()) - textHeight(small)) / 2);
        const double stepsEnd = print(stepsAt, solution.substr(0, split), small, Slot::Solution);
        print({stepsEnd, at.y}, solution.substr(split), font(), Slot::Solution);
    }

    // Printing, in screen pixels: the line, the box and the feedback are placed by the widths of their texts.

    Font fitted(const Font& wanted, std::string_view text, double leftPixel) {
        const double rightPixel = sketch().at({runtime::designWidth - 5, 0}).x;
        return runtime::fittedFont(wanted, text, platform::toPixel(rightPixel - leftPixel));
    }

    /// Returns where the text ends.
    int print(PointF at, std::string_view text, const Font& wanted, Slot slot) {
        if (text.empty()) return at.rounded().x;
        return canvas().drawText(at, text, fitted(wanted, text, at.x), colour(slot)).right();
    }

    const NextTask& source_;
    Difficulty difficulty_;
    Task task_;
    platform::TextBox box_{*this, scaled({.bounds = {400, 110, 40, 100}})};
    bool boxUnderLine_ = false;
};

}  // namespace

Outcome playOneLineTasks(runtime::Session& session, const Lesson& lesson, const NextTask& nextTask) {
    OneLineForm form(session, lesson, nextTask);
    form.run();
    return form.outcome();
}

}  // namespace sums
