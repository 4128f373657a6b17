#include <algorithm>

#include "base/text.h"
#include "exercises/6lore/forms.h"
#include "exercises/6lore/lesson_form.h"
#include "exercises/6lore/naming.h"
#include "exercises/6lore/picture_grid.h"
#include "platform/message_box.h"
#include "runtime/run/feedback.h"

namespace lore {
namespace {

using platform::Point;

Layout namingLayout(std::string_view place, int countdownTop) {
    return {.task = {.form = {.place = place, .cancelBounds = {619, 0, 16, 14}, .continueBounds = {550, 440, 80, 33}},
                     .taskNumber = {.bounds = {560, 0, 50, 20}}},
            .countdownBounds = {220, countdownTop, 200, 25}};
}

/// One click answers a task: on the name of a picture, among names in a grid that grows leftwards with the longest of
/// them, or on the picture of a name, among pictures.
class NamingForm : public LessonForm {
public:
    enum class Cells { Labels, Pictures };

    NamingForm(runtime::Session& session, const Lesson& lesson, Cells cells)
        : LessonForm(session, lesson,
                     cells == Cells::Labels ? namingLayout("formcliclab", 458) : namingLayout("formclicpic", 455)),
          cells_(cells) {
        if (cells_ == Cells::Labels) instruction_.setText(lesson.taskInstruction());
    }

private:
    static constexpr int roomyRows = 12;

    void drawTask() override {
        feedback_.hide();
        rules_.startTask(session().phase.taskNo);
        if (cells_ == Cells::Labels) {
            drawLabels();
        } else {
            drawPictures();
        }
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (const auto cell = cellAt(mouse.position)) take(cell);
    }

    void onTimeOut() override { take(std::nullopt); }

    void take(std::optional<Cell> clicked) {
        const bool right = rules_.judge(clicked);
        if (cells_ == Cells::Labels) {
            markLabels(clicked);
        } else {
            markPictures(clicked);
        }
        say(feedback_, right ? runtime::praiseIfWanted(session()) : runtime::errorLineIfWanted(session()));
        finishTask({.right = right, .item = lesson_.items[rules_.targetItem()].number, .points = right ? 100.0 : 0.0});
    }

    std::optional<Cell> cellAt(Point clickPixel) const {
        if (cells_ == Cells::Pictures) return grid_.cellAt(clickPixel);
        for (const Cell cell : size_.cells()) {
            if (scale().hits(clickPixel, labelPoint(cell, 0, 0), labelPoint(cell, labelWidth_, rowHeight_)))
                return cell;
        }
        return std::nullopt;
    }

    std::string nameOf(int item) const { return lesson_.items[item].itemText(parameters().rowStyles); }

    // A picture on the left, the names on the right.

    void drawLabels() {
        int longest = 0;
        for (const Cell cell : size_.cells()) longest = std::max(longest, base::length(nameOf(rules_.items()[cell])));
        labelWidth_ = (longest + 4) * 8;
        gridWidth_ = std::max(size_.columns * labelWidth_, 320);

        drawPicture(rules_.targetItem(), {(639 - gridWidth_) / 2.0, 199});
        for (const Cell cell : size_.cells()) {
            // The names stand on the text grid: the line and column of a corner are whole.
            const runtime::DesignPoint at = corner(cell);
            const int line = (static_cast<int>(at.y) + rowHeight_) / 16;
            const int column = static_cast<int>(at.x) / 8 + 4;
            sketch().text(runtime::textCellCorner(line, column), nameOf(rules_.items()[cell]), font(),
                          colour(Slot::Text));
        }
        instruction_.show();
    }

    void markLabels(std::optional<Cell> clicked) {
        instruction_.hide();
        if (runtime::showsFeedback(session())) {
            frameLabel(rules_.target(), Slot::Text);
            pointAt(rules_.target());
        }
        if (clicked) frameLabel(*clicked, Slot::Ink);
    }

    runtime::DesignPoint corner(Cell cell) const {
        const int top = size_.rows <= roomyRows ? std::max(40, (roomyRows - size_.rows) / 2 * 32 + 8) : 16;
        return {static_cast<double>(630 - gridWidth_ + cell.column * (gridWidth_ / size_.columns)),
                static_cast<double>(top + cell.row * rowHeight_)};
    }

    void frameLabel(Cell cell, Slot slot) {
        frame(sketch().between(labelPoint(cell, 0, 1), labelPoint(cell, labelWidth_, rowHeight_ + 2)), slot);
    }

    void pointAt(Cell cell) {
        sketch().polygon(
            {labelPoint(cell, 0, 1), labelPoint(cell, 9, rowHeight_ / 2 + 2), labelPoint(cell, 0, rowHeight_ + 2)},
            colour(Slot::Text), colour(Slot::Text));
    }

    /// So far right and down from the corner of a label.
    runtime::DesignPoint labelPoint(Cell cell, int x, int y) const {
        return corner(cell) + runtime::DesignPoint{static_cast<double>(x), static_cast<double>(y)};
    }

    // A grid of pictures, and under it the name of one.

    void drawPictures() {
        for (const Cell cell : parameters().grid().cells()) drawPicture(rules_.items()[cell], grid_.centre(cell));
        say(instruction_, lesson_.taskInstruction() + nameOf(rules_.targetItem()));
        fitInstructionLabel();
    }

    void markPictures(std::optional<Cell> clicked) {
        if (clicked) frame(grid_.choiceFramePixels(*clicked), Slot::Ink);
        if (runtime::showsFeedback(session())) frame(grid_.verdictFramePixels(rules_.target()), Slot::Text, 3);
    }

    void fitInstructionLabel() {
        const platform::Rect usual = sketch().area({100, 432, 440, 20});
        const platform::Rect wide = sketch().area({0, 432, 540, 20});
        const int width = platform::textWidth(font(), instruction_.text());
        if (width > wide.width) platform::messageBox(instruction_.text(), "VELMORA: line too long");
        instruction_.setBounds(width < usual.width ? usual : wide);
    }

    const Cells cells_;
    Naming rules_{parameters(), lesson_.itemCount(), session().random};
    platform::Label feedback_{*this, label({120, 460, 400, 20}, Slot::Ink)};
    // The names' instruction stays in its place; the pictures' one is placed after its text.
    platform::Label instruction_{
        *this,
        label(cells_ == Cells::Labels ? runtime::DesignRect{120, 440, 400, 20} : runtime::DesignRect{}, Slot::Ink)};

    GridSize size_ = parameters().grid();
    int rowHeight_ = size_.rows <= roomyRows ? 32 : 16;
    int labelWidth_ = 0;
    int gridWidth_ = 0;
    /// Below the task number and the cancel button, with room for the frames of the top row, and above the name.
    PictureGrid grid_{scale(), parameters().grid(), 22, 434};
};

}  // namespace

runtime::Tally playLabelClicking(runtime::Session& session, const Lesson& lesson) {
    return NamingForm(session, lesson, NamingForm::Cells::Labels).play();
}

runtime::Tally playPictureClicking(runtime::Session& session, const Lesson& lesson) {
    return NamingForm(session, lesson, NamingForm::Cells::Pictures).play();
}

}  // namespace lore
