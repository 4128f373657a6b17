#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6grid/forms.h"
#include "platform/pointer.h"
#include "platform/timer.h"
#include "runtime/feedback.h"
#include "runtime/task_form.h"

namespace grid {
namespace {

using platform::Alignment;
namespace key = platform::key;

/// The palette slots of the exercise's colour line.
enum class Slot {
    Background = 0,
    Text = 1,
    TaskNumber = 3,
    Cell = 4,
    Mark = 5,
    Cursor = 6,
    Correct = 7,
    False = 8,
    Missing = 9
};

constexpr platform::Rect okBounds{500, 415, 81, 36};
constexpr platform::Rect continueBounds{475, 420, 80, 30};

runtime::TaskLayout layoutFor(const Parameters& parameters, bool mouse) {
    runtime::TaskLayout layout{
        .form = {.place = "form2:newtask", .continueBounds = continueBounds},
        .taskNumber = {.bounds = {550, 2, 60, 33}, .pointSize = 12, .slot = static_cast<int>(Slot::TaskNumber)},
        .input = {.onlyWhileAnswering = true},
        .sounds = runtime::AnswerSounds::SuccessOnly,
    };
    if (mouse) layout.ok = runtime::OkButtonStyle{.bounds = okBounds, .pointSize = 14, .enterPresses = true};
    (void)parameters;
    return layout;
}

/// The cell's place in design units: 30 by 30 at most, smaller where the grid would pass 620 by 360.
struct CellLayout {
    explicit CellLayout(runtime::GridSize grid)
        : width(std::min(30.0, 620.0 / grid.columns)),
          height(std::min(30.0, 360.0 / grid.rows)),
          left(320 - grid.columns * width / 2),
          top(std::max(40.0, 200 - grid.rows * height / 2)) {}

    runtime::DesignPoint corner(runtime::Cell cell) const {
        return {left + cell.column * width, top + cell.row * height};
    }
    runtime::DesignPoint opposite(runtime::Cell cell) const {
        return corner(cell) + runtime::DesignPoint{width, height};
    }
    std::optional<runtime::Cell> at(platform::PointF design, runtime::GridSize grid) const {
        const int column = static_cast<int>(std::floor((design.x - left) / width));
        const int row = static_cast<int>(std::floor((design.y - top) / height));
        if (column < 0 || row < 0 || column >= grid.columns || row >= grid.rows) return std::nullopt;
        return runtime::Cell{column, row};
    }

    double width;
    double height;
    double left;
    double top;
};

/// Marks every cell that holds one of the target characters, by mouse or by the arrow keys and the space bar.
class GridForm : public runtime::TaskForm {
public:
    GridForm(runtime::Session& session, const Parameters& parameters, const std::string& targets,
             const std::string& others, runtime::LateralRecord* record)
        : TaskForm(session, layoutFor(parameters, mouseMarking(session, parameters))),
          parameters_(parameters),
          targets_(targets),
          others_(others),
          record_(record),
          mouse_(mouseMarking(session, parameters)),
          cells_(parameters.grid),
          totals_(session.phase.taskCount, parameters.errorPenalty) {
        if (mouse_) okButton().onClick = [this] { check(); };
    }

    static bool mouseMarking(const runtime::Session& session, const Parameters& parameters) {
        return parameters.has(Option::MouseMarking) && session.commandLine.mousePresent;
    }

    const BlockTotals& totals() const { return totals_; }

private:
    void presentTask() override {
        wipe(colour(Slot::Background));
        for (platform::Label* label : {&correctCount_, &falseCount_, &missingCount_}) label->hide();
        cells_ = dealGrid(parameters_, targets_, others_, session().random);
        marks_ = Grid<bool>(parameters_.grid);
        for (const Cell cell : parameters_.grid.cells()) drawCell(cell);
        instruction_.setText(base::replace(text(parameters_.instructionText), "/", spacedTargets(targets_)));
        instruction_.show();
        if (!mouse_) {
            platform::setPointerVisible(false);
            drawCursor(colour(Slot::Cursor));
            drawKeyboardHelp();
        }
        startAnswer();
    }

    const std::string& text(int number) const { return parameters_.texts[number]; }

    void drawCell(Cell cell) {
        canvas().fillRect(frameOf(cell).grown(-1), colour(Slot::Background));
        const runtime::DesignPoint centre =
            layout_.corner(cell) + runtime::DesignPoint{layout_.width / 2, layout_.height / 2};
        printCentred(centre, std::string(1, cells_[cell]), colour(marks_[cell] ? Slot::Mark : Slot::Cell), cellFont_);
    }

    platform::Rect frameOf(Cell cell) { return sketch().between(layout_.corner(cell), layout_.opposite(cell)); }
    void drawCursor(platform::Colour ink) { canvas().frameRect(frameOf(cursor_), ink); }

    void drawKeyboardHelp() {
        const std::string help = base::replace(text(textNumber(parameters_, Text::KeyboardHelp)), "/", "");
        const double textWidth = platform::textWidth(helpFont_, help) / scale().scaleX(1);
        const double x0 = 320 - (textWidth + 30) / 2;
        const platform::Pen pen{platform::colours::black};
        constexpr int lines[12][4] = {{0, 0, 0, 13},  {0, 0, 3, 3},   {0, 0, -3, 3},  {6, 0, 6, 13},
                                      {6, 13, 9, 10}, {6, 13, 3, 10}, {13, 4, 25, 4}, {25, 4, 22, 1},
                                      {25, 4, 22, 7}, {13, 9, 25, 9}, {13, 9, 16, 6}, {13, 9, 16, 12}};
        for (const auto& line : lines)
            sketch().line({x0 + line[0], 455.0 + line[1]}, {x0 + line[2], 455.0 + line[3]}, pen);
        canvas().drawText(sketch().at({x0 + 30, 455}), help, helpFont_, platform::colours::black);
    }

    void toggle(Cell cell) {
        marks_[cell] = !marks_[cell];
        drawCell(cell);
        if (!mouse_) drawCursor(colour(Slot::Cursor));
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (!mouse_) return;
        if (const std::optional<Cell> cell = layout_.at(scale().unmap(mouse.position), parameters_.grid)) toggle(*cell);
    }
    void onMouseDoublePress(const platform::MouseEvent& mouse) override { onMousePress(mouse); }

    void onKey(platform::KeyEvent& pressed) override {
        if (pressed.code == key::enter) {
            if (!mouse_) check();
            return;
        }
        if (mouse_) return;
        if (pressed.code == key::space) toggle(cursor_);
        const int columns = parameters_.grid.columns;
        const int index = cursor_.row * columns + cursor_.column;
        int moved = index;
        if (pressed.code == key::right && index + 1 < parameters_.cellCount()) moved = index + 1;
        if (pressed.code == key::left && index >= 1) moved = index - 1;
        if (pressed.code == key::up && index - columns >= 0) moved = index - columns;
        if (pressed.code == key::down && index + columns < parameters_.cellCount()) moved = index + columns;
        if (moved == index) return;
        drawCursor(colour(Slot::Background));
        cursor_ = {moved % columns, moved / columns};
        drawCursor(colour(Slot::Cursor));
    }

    void check() {
        const Grid<Verdict> verdicts = judgeMarks(cells_, targets_, marks_);
        MarkCounts counts;
        counts.add(verdicts);
        instruction_.hide();
        platform::setPointerVisible(true);
        const double seconds = answer({.right = counts.errors() == 0,
                                       .value = counts.correct.both() - counts.errors(),
                                       .rightCount = counts.correct.both(),
                                       .wrongCount = counts.errors()});
        totals_.add(session().phase.taskNo, counts, seconds);
        if (record_ && !session().phase.practice) record_->add(verdicts);
        if (runtime::showsFeedback(session())) showVerdicts(verdicts, counts);
    }

    void showVerdicts(const Grid<Verdict>& verdicts, const MarkCounts& counts) {
        for (const Cell cell : verdicts.size().cells()) {
            const Verdict verdict = verdicts[cell];
            if (verdict == Verdict::LeftAlone) continue;
            const Slot slot = verdict == Verdict::Correct ? Slot::Correct
                              : verdict == Verdict::False ? Slot::False
                                                          : Slot::Missing;
            canvas().frameRect(frameOf(cell), colour(slot));
        }
        const auto say = [this](platform::Label& label, Text which, int count, int left) {
            label.setText(base::replace(text(textNumber(parameters_, which)), "/", std::to_string(count)));
            label.setBounds(scale().mapRect({left, 420, 160, 22}));
            label.show();
        };
        say(correctCount_, Text::CorrectCount, counts.correct.both(), 30);
        say(falseCount_, Text::FalseCount, counts.wrong.both(), 190);
        say(missingCount_, Text::MissingCount, counts.missing.both(), 350);
    }

    platform::Look label(Slot slot) const {
        return scaled({.bounds = {30, 420, 460, 33},
                       .font = {.pointSize = 14.25},
                       .textColour = colour(slot),
                       .align = Alignment::Left,
                       .visible = false});
    }

    const Parameters& parameters_;
    const std::string& targets_;
    const std::string& others_;
    runtime::LateralRecord* record_;
    const bool mouse_;
    const CellLayout layout_{parameters_.grid};
    Grid<char> cells_;
    Grid<bool> marks_;
    Cell cursor_;
    BlockTotals totals_;
    platform::Font cellFont_ = scale().font(std::min(18.0, std::min(layout_.width, layout_.height) * 0.6));
    platform::Font helpFont_ = scale().font(10);
    platform::Label instruction_{*this, label(Slot::Text)};
    platform::Label correctCount_{*this, label(Slot::Correct)};
    platform::Label falseCount_{*this, label(Slot::False)};
    platform::Label missingCount_{*this, label(Slot::Missing)};
};

/// Three seconds of a message, with the cancel key live.
class BlockChangeForm : public runtime::ExerciseForm {
public:
    BlockChangeForm(runtime::Session& session, const std::string& text)
        : ExerciseForm(session, {.place = "form2:newtask"}) {
        message_.setText(text);
        timer_.onTick = [this] { close(); };
    }

private:
    void onActivate() override {
        wipe(colour(Slot::Background));
        timer_.startOnce(3000);
    }

    platform::Label message_{*this, scaled({.bounds = {0, 200, 640, 33},
                                            .font = {.pointSize = 14.25},
                                            .textColour = colour(Slot::Text),
                                            .align = Alignment::Centre})};
    platform::Timer timer_;
};

}  // namespace

BlockOutcome playGrids(runtime::Session& session, const Parameters& parameters, const std::string& targets,
                       const std::string& others, runtime::LateralRecord* record) {
    GridForm form(session, parameters, targets, others, record);
    runtime::Tally tally = form.play();
    return {std::move(tally), form.totals()};
}

void showBlockChange(runtime::Session& session, const std::string& text) {
    BlockChangeForm(session, text).run();
}

}  // namespace grid
