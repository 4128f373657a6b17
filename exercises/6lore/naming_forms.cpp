#include <algorithm>

#include "base/text.h"
#include "exercises/6lore/forms.h"
#include "exercises/6lore/lesson_form.h"
#include "exercises/6lore/naming.h"
#include "exercises/6lore/picture_grid.h"
#include "platform/message_box.h"
#include "runtime/feedback.h"

namespace lore {
namespace {

using platform::Point;

Layout namingLayout(std::string_view place, int countdownTop) {
    return {.task = {.form = {.place = place, .cancelBounds = {619, 0, 16, 14}, .continueBounds = {550, 440, 80, 33}},
                     .taskNumber = {.bounds = {560, 0, 50, 20}}},
            .countdownBounds = {220, countdownTop, 200, 25}};
}

/// One click answers a task. The two forms below differ in what the cells show.
class NamingForm : public LessonForm {
protected:
    using LessonForm::LessonForm;

    virtual void drawCells() = 0;
    virtual std::optional<Cell> cellAt(Point click) const = 0;
    virtual void markCells(std::optional<Cell> clicked) = 0;

    std::string nameOf(int item) const { return lesson_.items[item].itemText(parameters().rowStyles); }

    Naming rules_{parameters(), lesson_.itemCount(), session().random};

private:
    void drawTask() override {
        feedback_.hide();
        rules_.startTask(session().phase.taskNo);
        drawCells();
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (const auto cell = cellAt(mouse.position)) take(cell);
    }

    void onTimeOut() override { take(std::nullopt); }

    void take(std::optional<Cell> clicked) {
        const bool right = rules_.judge(clicked);
        markCells(clicked);
        say(feedback_, right ? runtime::praiseIfWanted(session()) : runtime::errorLineIfWanted(session()));
        finishTask({.right = right, .item = lesson_.items[rules_.targetItem()].number, .points = right ? 100.0 : 0.0});
    }

    platform::Label feedback_{*this, label({120, 460, 400, 20}, Slot::Ink)};
};

/// A picture on the left, and on the right the names, in a grid that grows leftwards with the longest of them.
class LabelForm : public NamingForm {
public:
    LabelForm(runtime::Session& session, const Lesson& lesson)
        : NamingForm(session, lesson, namingLayout("formcliclab", 458)) {
        instruction_.setText(lesson.taskInstruction());
    }

private:
    static constexpr int roomyRows = 12;

    void drawCells() override {
        int longest = 0;
        for (const Cell cell : size_.cells()) longest = std::max(longest, base::length(nameOf(rules_.items()[cell])));
        labelWidth_ = (longest + 4) * 8;
        gridWidth_ = std::max(size_.columns * labelWidth_, 320);

        drawPicture(rules_.targetItem(), {(639 - gridWidth_) / 2.0, 199});
        for (const Cell cell : size_.cells()) {
            const Point at = corner(cell);
            sketch().text(runtime::textCellCorner((at.y + rowHeight_) / 16, at.x / 8 + 4), nameOf(rules_.items()[cell]),
                          font(), colour(Slot::Text));
        }
        instruction_.show();
    }

    std::optional<Cell> cellAt(Point click) const override {
        for (const Cell cell : size_.cells()) {
            if (scale().hits(click, corner(cell), corner(cell) + Point{labelWidth_, rowHeight_})) return cell;
        }
        return std::nullopt;
    }

    void markCells(std::optional<Cell> clicked) override {
        instruction_.hide();
        if (runtime::showsFeedback(session())) {
            frameLabel(rules_.target(), Slot::Text);
            pointAt(rules_.target());
        }
        if (clicked) frameLabel(*clicked, Slot::Ink);
    }

    Point corner(Cell cell) const {
        const int top = size_.rows <= roomyRows ? std::max(40, (roomyRows - size_.rows) / 2 * 32 + 8) : 16;
        return {630 - gridWidth_ + cell.column * (gridWidth_ / size_.columns), top + cell.row * rowHeight_};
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
        const Point point = corner(cell) + Point{x, y};
        return {static_cast<double>(point.x), static_cast<double>(point.y)};
    }

    GridSize size_ = parameters().grid();
    int rowHeight_ = size_.rows <= roomyRows ? 32 : 16;
    int labelWidth_ = 0;
    int gridWidth_ = 0;
    platform::Label instruction_{*this, label({120, 440, 400, 20}, Slot::Ink)};
};

/// A grid of pictures, and under it the name of one.
class PictureForm : public NamingForm {
public:
    PictureForm(runtime::Session& session, const Lesson& lesson)
        : NamingForm(session, lesson, namingLayout("formclicpic", 455)) {}

private:
    void drawCells() override {
        for (const Cell cell : parameters().grid().cells()) drawPicture(rules_.items()[cell], grid_.centre(cell));
        say(instruction_, lesson_.taskInstruction() + nameOf(rules_.targetItem()));
        fitInstructionLabel();
    }

    std::optional<Cell> cellAt(Point click) const override { return grid_.cellAt(click); }

    void markCells(std::optional<Cell> clicked) override {
        if (clicked) frame(grid_.choiceFrame(*clicked), Slot::Ink);
        if (runtime::showsFeedback(session())) frame(grid_.verdictFrame(rules_.target()), Slot::Text, 3);
    }

    void fitInstructionLabel() {
        const platform::Rect usual = sketch().area({100, 432, 440, 20});
        const platform::Rect wide = sketch().area({0, 432, 540, 20});
        const int width = platform::textWidth(font(), instruction_.text());
        if (width > wide.width) platform::messageBox(instruction_.text(), "VELMORA: line too long");
        instruction_.setBounds(width < usual.width ? usual : wide);
    }

    /// Below the task number and the cancel button, with room for the frames of the top row, and above the name.
    PictureGrid grid_{scale(), parameters().grid(), 22, 434};
    platform::Label instruction_{*this, label({}, Slot::Ink)};
};

}  // namespace

runtime::Tally playLabelClicking(runtime::Session& session, const Lesson& lesson) {
    return LabelForm(session, lesson).play();
}

runtime::Tally playPictureClicking(runtime::Session& session, const Lesson& lesson) {
    return PictureForm(session, lesson).play();
}

}  // namespace lore
