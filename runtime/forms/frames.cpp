#include "runtime/forms/frames.h"

#include <algorithm>

#include "base/text.h"
#include "runtime/parts/answer_box.h"
#include "runtime/parts/choice_list.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"
#include "runtime/run/record.h"
#include "runtime/run/results.h"

namespace runtime {
namespace {

using platform::Alignment;

class PresentationForm : public ExerciseForm {
public:
    PresentationForm(Session& session, std::span<const Frame> frames, std::string_view instruction,
                     platform::Colour ink)
        : ExerciseForm(session, {.place = "formframepr",
                                 .pointSize = 16,
                                 .alwaysCancelButton = true,
                                 .continueBounds = {270, 420, 100, 30}}) {
        constexpr int instructionTop = 352, pitch = 32;
        const int lines = static_cast<int>(frames.size() + 1) / 2;
        // A long list starts higher up, so as to end above the instruction.
        const int top = std::min(128, instructionTop - lines * pitch);
        framePlayArea();
        for (size_t row = 0; row < frames.size(); row += 2) {
            const std::string second = row + 1 < frames.size() ? frames[row + 1].answer() : "";
            printFitted(top + row / 2 * pitch, frames[row].answer() + " " + second, ink);
        }
        printFitted(instructionTop, instruction, ink);
        offerContinue();
    }
};

/// Goes through the frames; how an answer is given is left to the two forms below.
class RecallForm : public ExerciseForm {
public:
    int ask(std::span<const Frame> frames) {
        frames_ = frames;
        if (!frames.empty()) {
            askNext();
            run();
        }
        return rightCount_;
    }

protected:
    RecallForm(Session& session, const FrameRecall& how, DesignRect continueBounds, DesignLook feedback)
        : ExerciseForm(session, {.place = "formframerecall",
                                 .continueBounds = continueBounds,
                                 .continuePointSize = 12,
                                 .continueBold = true}),
          how_(how),
          feedback_(*this, scaled(std::move(feedback))) {
        feedback_.setTextColour(how.ink);
    }

    virtual void openAnswer() = 0;

    const Frame& frame() const { return frames_.front(); }
    platform::Colour ink() const { return how_.ink; }

    void book(bool right) {
        rightCount_ += right;
        recordTask(session(), {.value = right, .item = how_.item});
        ++session().phase.taskNo;
        feedback_.setText(right ? praiseFeedback(session()) : answerFeedback(session(), frame().answer()));
        offerContinue();
    }

private:
    void onContinue() override {
        frames_ = frames_.subspan(1);
        frames_.empty() ? close() : askNext();
    }

    void askNext() {
        feedback_.setText("");
        wipe();
        printFitted(80, frame().question, ink());
        openAnswer();
    }

    const FrameRecall& how_;
    /// Those still to be asked for.
    std::span<const Frame> frames_;
    int rightCount_ = 0;
    platform::Label feedback_;
};

class ChosenRecallForm : public RecallForm {
public:
    ChosenRecallForm(Session& session, const FrameRecall& how)
        : RecallForm(session, how, {540, 440, 60, 25}, {.bounds = {105, 440, 430, 38}, .align = Alignment::Centre}) {
        ok_.onClick = [this] { list_.choose(); };
    }

private:
    void openAnswer() override {
        const std::vector<std::string>& choices = frame().choices;
        const double rows = choices.size();
        // More than eight rows move closer together, to stay above the feedback.
        constexpr double usualHeight = 39, highestTop = 120, room = 316;
        const double shrink = std::min(room / (rows * usualHeight), 1.0);
        const platform::Font listFont = scale().font(std::min(11.0, 22 * shrink));
        list_.open(choices, {.left = 320,
                             .centred = true,
                             .fit = {{.font = listFont, .atLeast = 40}},
                             .top = std::max(highestTop, 330 - usualHeight * rows),
                             .rowHeight = usualHeight * shrink,
                             .frameColour = ink()});
        list_.print(listFont, ink(), std::max(10 - usualHeight * (1 - shrink) / 2, 1.0));
        ok_.show();
    }

    void judge(int row) {
        ok_.hide();
        list_.pointAt(frame().target, ink());
        book(row == frame().target);
    }

    ChoiceList list_{*this, [this](int row) { judge(row); }};
    platform::Label ok_{*this, buttonLook({480, 440, 60, 25}, "OK")};
};

class TypedRecallForm : public RecallForm {
public:
    TypedRecallForm(Session& session, const FrameRecall& how)
        : RecallForm(session, how, {400, 400, 100, 25}, {.bounds = {200, 440, 430, 38}}) {
        acceptWords(answer_, session, [this] { judge(); });
        ok_.onClick = [this] { judge(); };
    }

private:
    void openAnswer() override {
        ok_.show();
        answer_.setText("");
        answer_.setEnabled(true);
        answer_.setFocus();
    }

    void judge() {
        answer_.setEnabled(false);
        ok_.hide();
        book(base::equalsIgnoringCase(base::trim(answer_.text()), frame().answer()));
    }

    platform::TextBox answer_{*this, scaled({.bounds = {200, 400, 177, 30}})};
    platform::Button ok_{*this, scaled({.bounds = {544, 400, 57, 33}, .text = "OK"})};
};

}  // namespace

std::vector<Frame> readFrames(base::FieldReader& fields, int rows, int columns, base::Random& random) {
    constexpr int most = 20;
    if (rows <= 0) return {};
    require(rows <= most && columns >= 1 && columns <= most, "A frame table has up to 20 rows of 1 to 20 choices");
    std::vector<Frame> frames(rows);
    for (Frame& frame : frames) {
        for (int column = 0; column < columns; ++column) frame.choices.push_back(fields.text());
        frame.question = fields.text();
        frame.target = random.below(columns);
    }
    return frames;
}

void showFrames(Session& session, std::span<const Frame> frames, std::string_view instruction, platform::Colour ink) {
    PresentationForm(session, frames, instruction, ink).run();
}

int recallFrames(Session& session, std::span<const Frame> frames, const FrameRecall& how) {
    session.phase.taskNo = session.phase.taskCount + 1;
    return how.typed ? TypedRecallForm(session, how).ask(frames) : ChosenRecallForm(session, how).ask(frames);
}

}  // namespace runtime
