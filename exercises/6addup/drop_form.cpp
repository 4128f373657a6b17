#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6addup/field.h"
#include "exercises/6addup/forms.h"
#include "exercises/6addup/score.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/palette.h"

namespace addup {
namespace {

using platform::MouseButton;
using platform::Point;

constexpr runtime::TaskLayout layout{
    .form = {.place = "formdrop",
             .pointSize = 12,
             .continueBounds = {570, 440, 60, 30},
             .continuePointSize = 12,
             .continueBold = true},
    .taskNumber = {.bounds = {550, 4, 60, 20}, .pointSize = 9.75, .repeatSeparator = ":"},
    .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{570, 440, 60, 30}},
    .sounds = runtime::AnswerSounds::SuccessOnly,
};

/// The supply of blocks: 8 rows of 5 cells, each 50 units square.
constexpr int supplyRows = 8;
constexpr int supplyColumns = 5;
constexpr DesignPoint supplyCorner{375, 25};
constexpr double supplyCell = 50;
/// A block image starts 11 units right of and below a slot's or a supply cell's corner; its erase box ends at 39.
constexpr double blockInset = 11;
constexpr double blockEnd = 39;

/// Each row's target cell takes the answer carried into it: numerals from the area at the right, or blocks from the
/// supply. A left click picks up and a second one drops, so no button is held; any other button puts back.
class DropForm : public runtime::TaskForm {
public:
    DropForm(runtime::Session& session, const Lesson& lesson, const std::vector<int>& repeatStarts,
             std::vector<int>& failedStarts)
        : TaskForm(session, layout), lesson_(lesson), repeatStarts_(repeatStarts), failedStarts_(failedStarts) {
        okButton().onClick = [this] { check(); };
        const bool blocks = parameters().has(Option::Blocks);
        half_ = blocks ? DesignPoint{14, 14} : DesignPoint{22, 36};
        dragPixels_ = scale().mapSize({static_cast<int>(2 * half_.x + 1), static_cast<int>(2 * half_.y + 1)});
    }

private:
    const Parameters& parameters() const { return lesson_.parameters; }
    bool blocks() const { return parameters().has(Option::Blocks); }
    int rows() const { return parameters().rowCount; }
    FieldPainter painter() { return FieldPainter(*this, lesson_.pictures); }
    platform::Colour background() const { return colour(Slot::Background); }
    static void align(platform::Label& label, platform::Alignment alignment) {
        platform::Look look = label.look();
        look.align = alignment;
        label.setLook(look);
    }

    /// The screen pixel nearest a design place: the images in hand are laid, and follow the pointer, pixel by pixel.
    Point pixel(DesignPoint at) { return sketch().at(at).rounded(); }

    void presentTask() override {
        const runtime::Phase& phase = session().phase;
        start_ = phase.repeatPass > 0 ? repeatStarts_.at(phase.taskNo - 1) : drawStart(parameters(), session().random);
        wipe();
        painter().grid(rows());
        shown_ = shuffledNumbers(start_, rows(), session().random);
        const bool objects = !parameters().has(Option::NumberPictures) && !blocks();
        painter().quantities(parameters(), shown_,
                             objects ? pickObjectPicture(parameters().objectKindBits(), session().random) : 0);
        held_.reset();
        if (blocks()) {
            setUpSupply();
        } else {
            std::vector<int> numbers(rows());
            for (int row = 0; row < rows(); ++row) numbers[row] = start_ + row;
            painter().numerals(numbers, false);
            images_.clear();
            for (const int number : numbers) images_.push_back(dragImage(number, Slot::Numeral, 3));
            content_.assign(rows(), -1);
            free_.assign(rows(), true);
        }
        instruction_.setText(parameters().texts[parameters().labelText]);
        hint_.setText(parameters().texts[Text::SecondHint]);
        align(hint_, platform::Alignment::Left);
        instruction_.show();
        hint_.show();
        startAnswer();
    }

    void setUpSupply() {
        const int object = pickObjectPicture(parameters().objectKindBits(), session().random);
        for (int row = 0; row < supplyRows; ++row) {
            for (int column = 0; column < supplyColumns; ++column) {
                painter().picture(object, {400 + supplyCell * column, 50 + supplyCell * row}, Slot::Object, 2);
                supply_[row][column] = true;
            }
        }
        images_ = {dragImage(object, Slot::Object, 2)};
        content_.assign(rows(), 0);
    }

    /// A picture on black, which stays out when the image is laid on the form.
    platform::Canvas dragImage(int picture, Slot slot, double size) {
        const platform::Size middle = scale().mapSize({static_cast<int>(half_.x), static_cast<int>(half_.y)});
        const platform::PointF imageMiddle(middle.width, middle.height);
        platform::Canvas image(dragPixels_, platform::colours::black);
        session().pictures.value().zpaint(
            image, lesson_.pictures.picture(picture), session().palette.slots(),
            {.at = imageMiddle, .colour = static_cast<int>(slot), .scale = scale().scaleMin(size), .fill = true});
        return image;
    }

    const platform::Canvas& image(int item) const { return images_.at(blocks() ? 0 : item); }
    void drawImage(int item, Point at) { canvas().copy(image(item), at, {.key = platform::colours::black}); }
    void eraseBox(DesignPoint corner, DesignPoint opposite) {
        sketch().box(corner, opposite, background(), background());
    }

    // What lies under the image in hand is kept, and put back when it moves on.
    void save(Point at) { under_ = canvas().cropped(platform::Rect::at(at, dragPixels_)); }
    void restore() { canvas().copy(under_, last_); }
    void carryTo(Point at) {
        last_ = at;
        save(at);
        drawImage(*held_, at);
    }

    // Hit tests, in screen pixels: the first cell whose inside holds the point, or nothing.

    std::optional<int> targetCell(Point at) const {
        for (int row = 0; row < rows(); ++row) {
            if (scale().hits(at, {targetX - 77, rowMiddle(row) - 50}, {targetX + 77, rowMiddle(row) + 50})) return row;
        }
        return std::nullopt;
    }

    std::optional<int> sourceNumeral(Point at) const {
        for (int row = 0; row < rows(); ++row) {
            const DesignPoint middle{numeralX, rowMiddle(row)};
            if (scale().hits(at, middle - half_, middle + half_)) return row;
        }
        return std::nullopt;
    }

    std::optional<std::pair<int, int>> supplyCellAt(Point at) const {
        for (int row = 0; row < supplyRows; ++row) {
            for (int column = 0; column < supplyColumns; ++column) {
                const DesignPoint corner = supplyCellCorner(row, column);
                if (scale().inCell(at, corner, corner + DesignPoint{supplyCell, supplyCell}))
                    return std::pair{row, column};
            }
        }
        return std::nullopt;
    }

    static DesignPoint supplyCellCorner(int row, int column) {
        return supplyCorner + DesignPoint{supplyCell * column, supplyCell * row};
    }
    /// The corner from which a block slot of a target cell is measured, so that the block centres on the slot.
    static DesignPoint slotCorner(int row, int slot) {
        return DesignPoint{fieldLeft + cellWidth - 25, fieldTop + rowHeight * row - 25} + fillOrder()[slot];
    }
    static DesignPoint inset(DesignPoint corner) { return corner + DesignPoint{blockInset, blockInset}; }

    Point numeralCorner(int item) { return pixel({numeralX - half_.x, rowMiddle(item) - half_.y}); }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const Point at{base::toInt(base::roundHalfEven(mouse.position.x)),
                       base::toInt(base::roundHalfEven(mouse.position.y))};
        const bool left = mouse.button == MouseButton::Left;
        if (blocks()) {
            left ? leftOnBlocks(at) : otherOnBlocks(at);
        } else {
            left ? leftOnNumerals(at) : otherOnNumerals(at);
        }
    }

    void leftOnNumerals(Point at) {
        if (!held_) {
            const auto item = sourceNumeral(at);
            if (!item || !free_[*item]) return;
            free_[*item] = false;
            held_ = *item;
            eraseBox({numeralX - half_.x, rowMiddle(*item) - half_.y},
                     {numeralX + half_.x, rowMiddle(*item) + half_.y});
            carryTo({at.x + 10, at.y - 30});
            return;
        }
        const auto row = targetCell(at);
        if (!row || content_[*row] != -1) return;
        content_[*row] = *held_;
        restore();
        drawImage(*held_, pixel({targetX - half_.x, rowMiddle(*row) - half_.y}));
        held_.reset();
    }

    void otherOnNumerals(Point at) {
        if (held_) {
            free_[*held_] = true;
            restore();
            drawImage(*held_, numeralCorner(*held_));
            held_.reset();
            return;
        }
        const auto row = targetCell(at);
        if (!row || content_[*row] == -1) return;
        const double middle = rowMiddle(*row);
        eraseBox({targetX - half_.x, middle - half_.y}, {targetX + half_.x, middle + half_.y});
        const int item = content_[*row];
        drawImage(item, numeralCorner(item));
        free_[item] = true;
        content_[*row] = -1;
    }

    void leftOnBlocks(Point at) {
        if (!held_) {
            const auto cell = supplyCellAt(at);
            if (!cell || !supply_[cell->first][cell->second]) return;
            supply_[cell->first][cell->second] = false;
            picked_ = *cell;
            held_ = 0;
            const DesignPoint corner = supplyCellCorner(cell->first, cell->second);
            eraseBox(inset(corner), corner + DesignPoint{blockEnd, blockEnd});
            const Point farthest = pixel({589, 429});
            const platform::Size beside = scale().mapSize({5, 10});
            carryTo({std::min(farthest.x, at.x + beside.width), std::min(farthest.y, at.y - beside.height)});
            return;
        }
        const auto row = targetCell(at);
        if (!row || content_[*row] >= blockSlots) return;
        restore();
        drawImage(0, pixel(inset(slotCorner(*row, content_[*row]))));
        ++content_[*row];
        held_.reset();
    }

    void otherOnBlocks(Point at) {
        if (held_) {
            supply_[picked_.first][picked_.second] = true;
            restore();
            drawImage(0, pixel(inset(supplyCellCorner(picked_.first, picked_.second))));
            held_.reset();
            return;
        }
        const auto row = targetCell(at);
        if (!row || content_[*row] < 1) return;
        const DesignPoint corner = slotCorner(*row, --content_[*row]);
        eraseBox(inset(corner), corner + DesignPoint{blockEnd, blockEnd});
        // Back to the first empty cell of the supply, which need not be the one the block came from.
        for (int cell = 0; cell < supplyRows * supplyColumns; ++cell) {
            bool& full = supply_[cell / supplyColumns][cell % supplyColumns];
            if (full) continue;
            full = true;
            drawImage(0, pixel(inset(supplyCellCorner(cell / supplyColumns, cell % supplyColumns))));
            break;
        }
    }

    void onPointerMove(const platform::MouseEvent& mouse) override {
        if (!held_) return;
        const int x = base::toInt(base::roundHalfEven(mouse.position.x));
        const int y = base::toInt(base::roundHalfEven(mouse.position.y));
        const Point nearest = pixel({11, 31});
        const Point farthest = blocks() ? pixel({589, 429}) : pixel({514, 400});
        const Point to = blocks() ? Point{std::max(nearest.x, std::min(x + 5, farthest.x)),
                                          std::max(nearest.y, std::min(y - 10, farthest.y))}
                                  : Point{std::max(nearest.x, std::min(x + 10, farthest.x)),
                                          std::max(nearest.y, std::min(y - 30, farthest.y))};
        if (to == last_) return;
        restore();
        carryTo(to);
    }

    bool rowIsRight(int row) const {
        // A numeral's place in the right area is its number less the start; an empty cell never matches.
        const int answer = blocks() ? content_[row] : start_ + content_[row];
        return answer == shown_[row];
    }

    void check() {
        int right = 0;
        for (int row = 0; row < rows(); ++row) right += rowIsRight(row);
        const runtime::Totals totals = taskTotals(right, rows(), 0);
        answer({.right = right == rows(),
                .value = base::toInt(totals.points),
                .item = start_ + rows() - 1,
                .points = totals.points,
                .rightCount = right,
                .wrongCount = rows() - right});
        // What is still in hand is dropped nowhere, and what it covered, such as the lines of the field, comes back.
        if (held_) {
            restore();
            held_.reset();
        }
        sketch().box({349, 20}, {639, 479}, background(), background());
        const bool marks = session().settings.feedbackFlags.hasAny(
            {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution});
        if (marks) {
            for (int row = 0; row < rows(); ++row) rowIsRight(row) ? markRight(row) : correct(row);
        }
        instruction_.hide();
        hint_.hide();
        if (right < rows()) failedStarts_.push_back(start_);
        if (marks) {
            std::string text = base::replace(parameters().texts[Text::RowResult], "/", base::numberText(right));
            hint_.setText(base::replace(text, "\\", base::numberText(rows())));
            align(hint_, platform::Alignment::Centre);
            hint_.show();
        }
    }

    void markRight(int row) {
        painter().picture(10, {numeralX, rowMiddle(row)}, Slot::Mark, 4);
        painter().picture(11, {numeralX + 54, rowMiddle(row)}, Slot::Mark, 4);
    }

    /// The right answer at the right, and an arrow to the target cell.
    void correct(int row) {
        const double middle = rowMiddle(row);
        const int value = shown_[row];
        if (blocks()) {
            for (int slot = 0; slot < value && slot < blockSlots; ++slot) {
                const DesignPoint at = fillOrder()[slot];
                drawImage(0, pixel({base::roundHalfEven(cellWidth * 2.2 + at.x + fieldLeft) + blockInset,
                                    at.y + fieldTop + rowHeight * row + blockInset - 25}));
            }
        } else {
            painter().picture(value, {numeralX, middle}, Slot::Correction, 4);
        }
        runtime::Sketch sketch = this->sketch();
        const platform::Colour pen = colour(Slot::Correction);
        sketch.line({363, middle}, {322, middle}, pen);
        sketch.line({322, middle}, {332, middle - 10}, pen);
        sketch.line({322, middle}, {332, middle + 10}, pen);
    }

    const Lesson& lesson_;
    const std::vector<int>& repeatStarts_;
    std::vector<int>& failedStarts_;
    DesignPoint half_;
    platform::Size dragPixels_;
    int start_ = 0;
    std::vector<int> shown_;
    /// Numerals: the numeral in each target cell, by its row in the right area, or -1. Blocks: the blocks in it.
    std::vector<int> content_;
    /// Numerals: whether each stands at its place in the right area.
    std::vector<bool> free_;
    std::array<std::array<bool, supplyColumns>, supplyRows> supply_{};
    std::pair<int, int> picked_;
    std::vector<platform::Canvas> images_;
    /// The numeral or block in hand.
    std::optional<int> held_;
    Point last_;
    platform::Canvas under_;

    platform::Label instruction_{*this, scaled({.bounds = {16, 440, 550, 20}, .textColour = colour(Slot::Text)})};
    platform::Label hint_{*this, scaled({.bounds = {16, 460, 550, 20}, .textColour = colour(Slot::Text)})};
};

}  // namespace

runtime::Tally playTasks(runtime::Session& session, const Lesson& lesson, const std::vector<int>& repeatStarts,
                         std::vector<int>& failedStarts) {
    return DropForm(session, lesson, repeatStarts, failedStarts).play();
}

}  // namespace addup
