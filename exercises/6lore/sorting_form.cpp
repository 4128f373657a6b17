#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6lore/captions.h"
#include "exercises/6lore/dealer.h"
#include "exercises/6lore/forms.h"
#include "exercises/6lore/lesson_form.h"
#include "exercises/6lore/sorting.h"
#include "runtime/run/feedback.h"
#include "runtime/run/item_log.h"

namespace lore {
namespace {

using platform::Point;

constexpr runtime::DesignRect buttonBounds{290, 445, 60, 25};
constexpr runtime::DesignRect buttonBesideCountdown{540, 445, 60, 25};
/// With a time limit, the countdown takes the middle.
Layout layoutFor(const Parameters& parameters) {
    const runtime::DesignRect okBounds = parameters.timeLimit > 0 ? buttonBesideCountdown : buttonBounds;
    return {.task = {.form = {.place = "formsort",
                              .pointSize = 11.25,
                              .continueBounds = buttonBounds,
                              .continuePointSize = 12,
                              .continueBold = true},
                     .taskNumber = {.bounds = {550, 4, 60, 20}},
                     .ok = runtime::OkButtonStyle{.bounds = okBounds, .pointSize = 12, .enterPresses = true},
                     // The arrows step the cursor on while they are held.
                     .input = {.autoRepeats = true}},
            .waitBounds = {220, 450, 200, 33},
            .countdownBounds = {220, 450, 200, 25},
            .noteColour = Slot::Text};
}

/// The client moves items into the gaps, by mouse or with a cursor, until each column shows one thing.
class SortingForm : public LessonForm {
public:
    SortingForm(runtime::Session& session, const Lesson& lesson, runtime::ItemLog& log)
        : LessonForm(session, lesson, layoutFor(lesson.parameters)), log_(log) {
        okButton().onClick = [this] { check(); };
    }

private:
    void drawTask() override {
        const runtime::Phase& phase = session().phase;
        const auto firstRow = phase.repeatPass > 0 ? log_.nextTask(size_.columns - 1) : dealer_.dealRow(phase.taskNo);
        if (!firstRow) return close();

        board_ = SortBoard(*firstRow, size_.rows, session().random);
        for (const Cell cell : size_.cells()) {
            canvas().frameRect(cellPixels(cell), colour(Slot::SortGrid));
            drawSortItem(cell);
        }
        cursor_ = {std::min(2, size_.columns - 1), 1};
        moveCursor(cursor_);

        // The lines name the keys whenever the frame is there to be moved, so they agree with the instruction of an
        // alternative that is meant for the keys; a click still works there.
        const bool mouse = !cursorMode_;
        say(line1_, mouse ? "" : lesson_.texts[Text::SortGoal]);
        say(line2_, lesson_.texts[mouse ? Text::SortGoal : Text::SortByKeys1]);
        say(line3_, lesson_.texts[mouse ? Text::SortByMouse : Text::SortByKeys2]);
    }

    // Input

    void onMousePress(const platform::MouseEvent& mouse) override {
        // The strip left of the grid belongs to the first column.
        const runtime::DesignPoint topLeft{scale().unmap({-1, 0}).x, corner({}).y};
        if (!scale().hits(mouse.position, topLeft, corner({size_.columns, size_.rows}))) return;
        const runtime::DesignPoint inGrid = scale().unmap(mouse.position) - corner({});
        moveCursor({std::clamp(static_cast<int>(inGrid.x / cell_.width), 0, size_.columns - 1),
                    std::min(static_cast<int>(inGrid.y / cell_.height), size_.rows - 1)});
        moveToGap();
    }

    void onKey(platform::KeyEvent& key) override {
        namespace keys = platform::key;
        if (!cursorMode_) return;
        switch (key.code) {
            case keys::space:
                return moveToGap();
            case keys::left:
                return stepCursor(-1, 0);
            case keys::right:
                return stepCursor(1, 0);
            case keys::up:
                return stepCursor(0, -1);
            case keys::down:
                return stepCursor(0, 1);
            default:
                return runtime::playWarn(session());
        }
    }

    void onTimeOut() override { check(); }

    void stepCursor(int across, int down) {
        moveCursor({(cursor_.column + across + size_.columns) % size_.columns,
                    (cursor_.row + down + size_.rows) % size_.rows});
    }

    void moveCursor(Cell to) {
        if (cursorMode_) {
            frameCell(cursor_, Slot::Background);
            frameCell(to, Slot::Ink);
        }
        cursor_ = to;
    }

    void moveToGap() {
        const std::optional<Cell> filled = board_.moveToGap(cursor_);
        if (!filled) return;
        canvas().fillRect(insidePixels(cursor_), colour(Slot::Background));
        drawSortItem(*filled);
    }

    void check() {
        const runtime::Answer judged = cellsAnswer(board_.rightCells(), parameters().cellCount());
        finishTask(judged);
        if (!judged.right) log_.addTask(board_.firstRow());
        if (!runtime::showsFeedback(session())) return;

        for (const Cell cell : size_.cells()) {
            frameCell(cell, board_.matchesFirstRow(cell) ? Slot::SortRight : Slot::SortGrid);
        }
        line2_.setText(session().texts.praiseText() + base::str(base::ROUNDX(judged.points, 2)) + "%");
        line3_.setText(lesson_.texts[Text::SortChecked]);
    }

    // Drawing

    runtime::DesignPoint corner(Cell cell) const {
        return {cell.column * cell_.width + 4.0, cell.row * cell_.height + 60.0};
    }
    platform::Rect cellPixels(Cell cell) {
        return sketch().between(corner(cell), corner({cell.column + 1, cell.row + 1}));
    }
    platform::Rect insidePixels(Cell cell) { return cellPixels(cell).grown(-1 - scale().pixelSize()); }
    void frameCell(Cell cell, Slot slot) { frame(cellPixels(cell).grown(-1), slot); }

    void drawSortItem(Cell cell) {
        const int item = board_.items()[cell];
        if (item == SortBoard::gap) return;
        const runtime::DesignPoint middle = corner(cell) + runtime::DesignPoint{cell_.width / 2.0, cell_.height / 2.0};
        // Whatever stuck out of the cell would stay behind when the item moves.
        canvas().setClip(insidePixels(cell));
        if (looks_[cell.row].style == Style::Picture) {
            drawPicture(item, middle);
        } else {
            drawCaption(base::at(lesson_.items, item), looks_[cell.row], middle);
        }
        canvas().resetClip();
    }

    void drawCaption(const Item& item, RowLook look, runtime::DesignPoint middle) {
        int line = base::toInt((middle.y + 8) / 16);
        const auto print = [&](const std::string& text) { printAround(*this, line++, middle.x / 8 + 1, text); };
        if (look.style == Style::Block) {
            --line;
            for (const std::string& text : blockLines(item)) print(base::left(text, captionLength));
        } else if (look.style == Style::Wrapped) {
            for (const std::string& text : wrapForCell(item.field(look.field))) print(text);
        } else if (look.style == Style::Badge) {
            drawBadge(*this, {middle.x, line * 16 - 9.0}, line * 16 - 16, item.field(look.field), Slot::SortBadgeEdge);
        } else {
            print(base::left(item.field(look.field), captionLength));
        }
    }

    runtime::ItemLog& log_;
    const GridSize size_ = parameters().grid();
    const runtime::DesignSize cell_{631 / size_.columns, 379 / size_.rows};
    const std::vector<RowLook> looks_ = rowLooks(parameters());
    const bool cursorMode_ = parameters().has(Option::KeyboardCursor) || !session().commandLine.mousePresent;
    Dealer dealer_{parameters(), lesson_.itemCount(), session().random};
    SortBoard board_;
    Cell cursor_;

    platform::Label line1_{*this, label({120, 0, 400, 20}, Slot::Text)};
    platform::Label line2_{*this, label({0, 20, 640, 20}, Slot::Text)};
    platform::Label line3_{*this, label({0, 40, 640, 20}, Slot::Text)};
};

}  // namespace

runtime::Tally playSorting(runtime::Session& session, const Lesson& lesson, runtime::ItemLog& log) {
    return SortingForm(session, lesson, log).play();
}

}  // namespace lore
