#include "exercises/6lore/dealer.h"
#include "exercises/6lore/forms.h"
#include "exercises/6lore/lesson_form.h"
#include "exercises/6lore/picture_grid.h"
#include "formats/text_file.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"
#include "runtime/run/laterality.h"

namespace lore {
namespace {

using platform::Alignment;

constexpr runtime::DesignRect buttonBounds{548, 440, 80, 33};
constexpr Layout layout{.task = {.form = {.place = "formlogig", .continueBounds = buttonBounds},
                                 .ok = runtime::OkButtonStyle{.enterPresses = true}},
                        .countdownBounds = {220, 0, 200, 18},
                        .countdownPointSize = 9.75};

/// The client marks every picture that fits the instruction, then confirms.
class MarkingForm : public LessonForm {
public:
    MarkingForm(runtime::Session& session, const Lesson& lesson) : LessonForm(session, lesson, layout) {
        okButton().onClick = [this] { check(); };
    }

private:
    const MarkingInstruction& instruction() const { return lesson_.markingList[entry_ - 1]; }

    void drawTask() override {
        items_ = dealer_.dealGrid(session().phase.taskNo);
        marks_ = Grid<bool>(items_.size());
        for (const Cell cell : items_.size().cells()) drawPicture(items_[cell], grid_.centre(cell));
        if (entry_ == 0 || parameters().has(Option::NewInstructionEachTask)) {
            entry_ = pickListEntry(std::ssize(lesson_.markingList), entry_, session().random);
        }

        for (platform::Label* count : {&rightCount_, &falseCount_, &missedCount_}) count->hide();
        say(heading_, lesson_.taskInstruction());
        say(wanted_, instruction().text);
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const std::optional<Cell> cell = grid_.cellAt(mouse.position);
        if (!cell) return;
        marks_[*cell] = !marks_[*cell];
        frame(grid_.choiceFramePixels(*cell), marks_[*cell] ? Slot::Ink : Slot::Background);
    }

    void onTimeOut() override { check(); }

    void check() {
        const runtime::Place place(session(), "formlogig:okclic");
        const Grid<Verdict> verdicts = judgeMarks(instruction(), codes(), marks_);
        MarkCounts counts;
        counts.add(verdicts);
        const int rightCells = parameters().cellCount() - counts.errors();

        if (runtime::showsFeedback(session())) {
            showVerdicts(verdicts);
            showCounts(rightCells, counts);
        }
        finishTask(cellsAnswer(rightCells, parameters().cellCount(),
                               parameters().has(Option::NewInstructionEachTask) ? entry_ : -1));
        if (parameters().has(Option::Protocol)) protocol_.add(verdicts, instruction().text);
    }

    Grid<int> codes() const {
        Grid<int> codes(items_.size());
        for (const Cell cell : items_.size().cells())
            codes[cell] = formats::fntonum(lesson_.items[items_[cell]].field(1));
        return codes;
    }

    void showVerdicts(const Grid<Verdict>& verdicts) {
        for (const Cell cell : verdicts.size().cells()) {
            if (verdicts[cell] == Verdict::Correct) frame(grid_.verdictFramePixels(cell), Slot::Ink, 3);
            if (verdicts[cell] == Verdict::False) frame(grid_.verdictFramePixels(cell), Slot::FalseMark, 3);
            if (verdicts[cell] == Verdict::Missing) frame(grid_.verdictFramePixels(cell), Slot::MissedMark, 3);
        }
    }

    void showCounts(int rightCells, const MarkCounts& counts) {
        const formats::PrbTexts& texts = session().texts;
        if (counts.errors() == 0) return say(heading_, texts.praiseLine);

        const auto counted = [](int count, const std::string& what) {
            return std::to_string(count) + " " + what + ". ";
        };
        heading_.hide();
        say(rightCount_, counted(rightCells, texts.praiseText()));
        say(falseCount_, counted(counts.wrong.both(), texts.errorText()));
        say(missedCount_, counted(counts.missing.both(), lesson_.texts[Text::Missed]));
    }

    Dealer dealer_{parameters(), lesson_.itemCount(), session().random};
    /// Below the task number and the cancel button, with room for the frames of the top row, and above the lines.
    PictureGrid grid_{scale(), parameters().grid(), 26, 437};
    runtime::LateralRecord protocol_{session()};
    Grid<int> items_;
    Grid<bool> marks_;
    /// The instruction's number in the list, from 1.
    int entry_ = 0;

    platform::Label heading_{*this, label({10, 440, 500, 20}, Slot::Text, Alignment::Left)};
    platform::Label wanted_{*this, label({10, 460, 530, 20}, Slot::Ink, Alignment::Left)};
    platform::Label rightCount_{*this, label({10, 440, 100, 20}, Slot::Text, Alignment::Left)};
    platform::Label falseCount_{*this, label({110, 440, 100, 20}, Slot::FalseMark, Alignment::Left)};
    platform::Label missedCount_{*this, label({210, 440, 120, 20}, Slot::MissedMark, Alignment::Left)};
};

}  // namespace

runtime::Tally playMarking(runtime::Session& session, const Lesson& lesson) {
    return MarkingForm(session, lesson).play();
}

}  // namespace lore
