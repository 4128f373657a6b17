#include "exercises/6split/split_form.h"

#include <algorithm>

#include "base/number.h"
#include "platform/pointer.h"
#include "runtime/form/fitting.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace split {
namespace {

/// The mouse pointer is held here, hidden, and each move away from it slides the pointer tick along the line.
constexpr platform::Point pointerHome{320, 240};

runtime::TaskLayout layout() {
    return {.form = {.place = "formsplit",
                     .continueBounds = {535, 450, 100, 25},
                     .continuePointSize = 12,
                     .continueBold = true},
            .taskNumber = {.slot = static_cast<int>(Slot::TaskNumber)},
            .sounds = runtime::AnswerSounds::None};
}

class SplitForm : public runtime::TaskForm {
public:
    SplitForm(runtime::Session& session, const Parameters& parameters)
        : TaskForm(session, layout()), parameters_(parameters), lines_(parameters, session.random) {}
    ~SplitForm() override { platform::setPointerVisible(true); }

    double lengthSum() const { return lines_.lengthSum(); }

private:
    void presentTask() override {
        wipe();
        line_ = placeLine(lines_.next(newLine_), scale());
        // Two design pixels wide, and never thinner than one screen pixel.
        const int linePixels = std::max(base::toInt(scale().scaleX(2)), 1);
        canvas().line(line_.start, line_.end, platform::Pen(colour(Slot::Line), linePixels));
        const runtime::TextBlock& texts = parameters_.texts;
        instruction_[0].setText(
            line_.markCount == 1 ? texts[Text::OneMark]
                                 : runtime::fillIn(texts[Text::SeveralMarks], base::numberText(line_.markCount + 1)));
        instruction_[1].setText(texts[Text::Hint]);
        instruction_[2].setText(texts[Text::Keys]);
        for (int row : {1, 2}) instruction_[row].setTextColour(colour(Slot::Text));
        markPixels_.clear();
        tickPixel_ = line_.start;
        platform::warpPointer(pointerHome);
        platform::setPointerVisible(false);
        saveAndDrawTick();
        startAnswer();
    }

    void onPointerMove(const platform::MouseEvent& mouse) override {
        if (mouse.position == pointerHome) return;
        const platform::Point step = mouse.position - pointerHome;
        platform::warpPointer(pointerHome);
        const auto moved = line_.moved(tickPixel_, step.x, step.y);
        if (!moved || *moved == tickPixel_) return;
        restoreUnderTick();
        tickPixel_ = *moved;
        saveAndDrawTick();
    }

    void onMousePress(const platform::MouseEvent&) override { placeMark(); }
    void onMouseDoublePress(const platform::MouseEvent&) override { placeMark(); }
    void onCharacter(platform::CharEvent& typed) override {
        if (typed.character == '\r') placeMark();
    }

    void placeMark() {
        if (!answering() || std::ranges::find(markPixels_, tickPixel_) != markPixels_.end()) return;
        markPixels_.push_back(tickPixel_);
        restoreUnderTick();
        drawMark(tickPixel_, false);
        saveAndDrawTick();
        if (static_cast<int>(markPixels_.size()) >= line_.markCount) evaluate();
    }

    void evaluate() {
        for (const platform::Point mark : line_.rightMarks()) drawMark(mark, true);
        for (const platform::Point mark : markPixels_) drawMark(mark, false);
        stopAnswer();
        const Judged judged = judge(line_, markPixels_, parameters_.passPercent, scale());
        const bool passList = session().has(formats::RunMode::Adaptive);
        newLine_ = !passList || judged.passed;
        showResult(judged);
        answer({.right = judged.passed,
                .value = judged.deviation,
                .item = line_.markCount,
                .points = judged.percent,
                .counts = judged.counts,
                .levelMark = judged.passed ? "1" : "0",
                .listedDecimals = 4});
        platform::warpPointer(sketch().at({550, 400}).rounded());
        platform::setPointerVisible(true);
    }

    void showResult(const Judged& judged) {
        using formats::Feedback;
        runtime::Session& run = session();
        if (!run.has(Feedback::Praise) && !run.has(Feedback::ErrorText) && !run.has(Feedback::Solution)) return;
        const runtime::TextBlock& texts = parameters_.texts;
        setText(1, runtime::fillIn(texts[Text::Deviation], base::numberText(judged.deviation),
                                   base::numberText(base::toInt(line_.halfLineMarks()))));
        setText(2, runtime::fillIn(texts[Text::Percent], runtime::roundText(judged.percent, 2)));
        for (int row : {1, 2}) instruction_[row].setTextColour(colour(Slot::Result));
    }

    /// Smaller where a text is too long for its line.
    void setText(int row, const std::string& text) {
        runtime::setFittedText(instruction_[row], text, scaled({.font = {.pointSize = 12}}).font);
    }

    void saveAndDrawTick() {
        const platform::Rect area = underTick();
        under_ = canvas().cropped(area);
        const platform::Point at = tickPixel_;
        // The tick sits on a screen pixel of the line, so its arms are whole screen pixels too.
        const int d = base::toInt(scale().scaleMin(6));
        const int e = base::toInt(scale().scaleMin(5));
        // A pen that grows with the screen, so that tick and marks stay visible on a large one.
        const platform::Pen pen(colour(Slot::Pointer), scale().pixelSize());
        switch (line_.type) {
            case LineType::Level:
                canvas().line(at + platform::Point{0, -d}, at + platform::Point{0, d}, pen);
                break;
            case LineType::Upright:
                canvas().line(at + platform::Point{-d, 0}, at + platform::Point{d, 0}, pen);
                break;
            case LineType::RisingRight:
                canvas().line(at + platform::Point{-e, -e}, at + platform::Point{e, e}, pen);
                break;
            case LineType::RisingLeft:
                canvas().line(at + platform::Point{-e, e}, at + platform::Point{e, -e}, pen);
                break;
        }
    }

    void restoreUnderTick() { canvas().copy(under_, underTick().topLeft()); }

    platform::Rect underTick() const {
        const platform::Point corner =
            tickPixel_ - platform::Point{base::toInt(scale().scaleX(7)), base::toInt(scale().scaleY(7))};
        return platform::Rect::at(corner, {base::toInt(scale().scaleX(14)), base::toInt(scale().scaleY(14))});
    }

    void drawMark(platform::Point at, bool right) {
        const int d = base::toInt(scale().scaleX(right ? 16 : 10));
        const platform::Pen pen(colour(right ? Slot::RightMark : Slot::UserMark), scale().pixelSize());
        platform::Point arm;
        switch (line_.type) {
            case LineType::Level:
                arm = {0, d};
                break;
            case LineType::Upright:
                arm = {d, 0};
                break;
            case LineType::RisingRight:
                arm = {d, d};
                break;
            case LineType::RisingLeft:
                arm = {-d, d};
                break;
        }
        canvas().line(at, at + arm, pen);
        canvas().line(at, at - arm, pen);
    }

    platform::Look instructionLook(int top) const {
        // Centred under the line, and clear of the continue label at the bottom right.
        return scaled({.bounds = {60, top, 460, 20},
                       .font = {.pointSize = 12},
                       .textColour = colour(Slot::Text),
                       .align = platform::Alignment::Centre});
    }

    const Parameters& parameters_;
    LineMaker lines_;
    ScreenLine line_;
    bool newLine_ = true;
    std::vector<platform::Point> markPixels_;
    platform::Point tickPixel_;
    platform::Canvas under_;
    platform::Label instruction_[3] = {platform::Label(*this, instructionLook(392)),
                                       platform::Label(*this, instructionLook(416)),
                                       platform::Label(*this, instructionLook(440))};
};

}  // namespace

PhaseOutcome playLines(runtime::Session& session, const Parameters& parameters) {
    SplitForm form(session, parameters);
    PhaseOutcome outcome{.tally = form.play()};
    outcome.lengthSum = form.lengthSum();
    if (session.phase.practice) runtime::playBang(session);
    return outcome;
}

}  // namespace split
