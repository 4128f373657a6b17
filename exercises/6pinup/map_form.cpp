#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "base/number.h"
#include "exercises/6pinup/board.h"
#include "exercises/6pinup/forms.h"
#include "exercises/6pinup/map_drawing.h"
#include "platform/font.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"

namespace pinup {
namespace {

using platform::Point;

constexpr runtime::TaskLayout layout{
    .form = {.place = "form2:load", .continueBounds = {500, 440, 100, 30}},
    .taskNumber = {.bounds = {520, 5, 80, 33}, .pointSize = 12, .repeatSeparator = ":"},
    .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{280, 440, 80, 30}, .pointSize = 12},
    .sounds = runtime::AnswerSounds::SuccessOnly,
};

/// The client drags the names from the column at the left onto the points of the map. A left click picks a name up
/// and the next one lays it down, so no button need be held; a right click puts it back.
class MapForm : public runtime::TaskForm {
public:
    MapForm(runtime::Session& session, const Lesson& lesson, const std::vector<int>& block, runtime::ItemLog& log)
        : TaskForm(session, layout), lesson_(lesson), block_(block), log_(log) {
        okButton().onClick = [this] { score(); };
    }

private:
    const Parameters& parameters() const { return lesson_.parameters; }

    void presentTask() override {
        const runtime::Phase& phase = session().phase;
        if (phase.repeatPass > 0) {
            const auto logged = log_.nextTask(1);
            if (!logged) return close();
            taskIndex_ = logged->front();
        } else {
            taskIndex_ = block_.at(phase.taskNo - 1);
        }
        const Task& task = lesson_.tasks.at(taskIndex_);

        wipe(colour(Slot::Background));
        points_ = drawMap(*this, lesson_, task, Slot::Point);
        board_ = Board(parameters().tagCount);
        drawColumn(task);
        letGo();
        placedUnder_ = {};
        instruction_.setText(parameters().texts[Text::Instruction]);
        instruction_.show();
        startAnswer();
    }

    /// The frames of the column, and the names in them.
    void drawColumn(const Task& task) {
        const platform::Font font = nameFont(*this);
        tagWidthPixels_ = 0;
        for (const Tag& tag : task.tags) {
            tagWidthPixels_ = std::max(tagWidthPixels_, platform::textWidth(font, tag.name));
        }
        // The frames grow with the widest name, which is measured on the screen.
        const runtime::Sketch pen = sketch();
        const double rightPixel = tagWidthPixels_ > scale().scaleX(95)
                                      ? scale().mapX(6) + tagWidthPixels_ + scale().scaleX(6)
                                      : scale().mapX(110);
        for (int tag = 1; tag <= std::ssize(task.tags); ++tag) {
            printName(tag, columnPlace(tag));
            canvas().box(pen.at({1, static_cast<double>(124 + 32 * tag)}).rounded(),
                         {base::roundHalfEven(rightPixel), base::roundHalfEven(scale().mapY(148 + 32 * tag))},
                         colour(Slot::Text));
        }
    }

    Point columnPlace(int tag) { return sketch().at({6, static_cast<double>(128 + 32 * tag)}).rounded(); }
    platform::Size tagSize() const { return {std::max(tagWidthPixels_, 1), base::toInt(scale().scaleY(22))}; }

    void printName(int tag, Point at) {
        canvas().drawText(platform::PointF(at), lesson_.tasks.at(taskIndex_).tags.at(tag - 1).name, nameFont(*this),
                          colour(Slot::Text));
    }

    // A placed name is printed beside its point, and what it covers is kept to be put back when it is taken back.
    // The name in hand is a picture that lies over the screen and follows the pointer, clear of the instruction and
    // inside the play area; its slot in the column is emptied when it first moves.

    void keepUnder(Point at, platform::Canvas& store) { store = canvas().cropped(platform::Rect::at(at, tagSize())); }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const Point at = mouse.position;
        const int half = base::toInt(scale().scaleX(base::toInt(parameters().tolerance)));
        const int point = hitPoint(points_, at, half);
        if (mouse.button == platform::MouseButton::Left) {
            if (!board_.held()) return pickUp(at);
            if (point == 0 || !board_.drop(point)) return;
            const int tag = board_.tagOn(point);
            letGo();
            const Point beside = besidePoint(*this, points_[point - 1]);
            keepUnder(beside, placedUnder_.at(tag));
            printName(tag, beside);
        } else if (mouse.button == platform::MouseButton::Right) {
            if (const auto held = board_.cancel()) {
                letGo();
                printName(*held, columnPlace(*held));
            } else if (const auto tag = point == 0 ? std::nullopt : board_.takeBack(point)) {
                printName(*tag, columnPlace(*tag));
                canvas().copy(placedUnder_.at(*tag), besidePoint(*this, points_[point - 1]));
            }
        }
    }

    void pickUp(Point at) {
        if (at.x >= scale().mapX(110)) return;
        const int slot = columnSlot(at.y, base::toInt(scale().mapY(0)), base::toInt(scale().scaleY(10)),
                                    base::toInt(scale().scaleY(32)));
        if (!board_.pickUp(slot)) return;
        slotEmptied_ = false;
        // The picture keeps its pixels when its size stays, so the name held before would show through.
        held_.canvas().resize(tagSize(), colour(Slot::Background));
        held_.canvas().clear(colour(Slot::Background));
        held_.canvas().drawText({0, 0}, lesson_.tasks.at(taskIndex_).tags.at(slot - 1).name, nameFont(*this),
                                colour(Slot::Text));
    }

    void onPointerMove(const platform::MouseEvent& mouse) override {
        if (!board_.held()) return;
        if (!std::exchange(slotEmptied_, true)) {
            const int tag = *board_.held();
            canvas().fillRect(platform::Rect::at({base::toInt(scale().mapX(6)),
                                                  base::toInt(scale().mapY(157) + (tag - 1) * scale().scaleY(32))},
                                                 tagSize()),
                              colour(Slot::Background));
        }
        const platform::Rect area = sketch().area({0, 45, 640, 395});
        const platform::Size size = tagSize();
        held_.setBounds({std::clamp(mouse.position.x, area.x, std::max(area.x, area.right() - size.width)),
                         std::clamp(mouse.position.y, area.y, std::max(area.y, area.bottom() - size.height)),
                         size.width, size.height});
        held_.show();
    }

    void letGo() { held_.hide(); }

    void score() {
        instruction_.hide();
        // A name still in hand goes back into the column, where it counts as not placed.
        if (const auto held = board_.cancel()) {
            letGo();
            printName(*held, columnPlace(*held));
        }
        const int right = board_.rightCount();
        const int tags = parameters().tagCount;
        const double percent = right * 100.0 / tags;
        const bool marks = runtime::showsFeedback(session());
        answer({.right = right == tags,
                .value = base::toInt(percent),
                .item = taskIndex_,
                .points = percent,
                .rightCount = right,
                .wrongCount = tags - right});
        if (marks) {
            const double radius = scale().scaleMin(base::toInt(parameters().tolerance));
            for (int point = 1; point <= tags; ++point) {
                if (board_.tagOn(point) == point)
                    canvas().circle(platform::PointF(points_[point - 1]), radius, colour(Slot::Mark),
                                    colour(Slot::Mark));
            }
            showPercent(percent);
        }
        if (percent < 100) log_.addTask({taskIndex_});
    }

    void showPercent(double percent) {
        const platform::Font font = scale().font(11);
        const std::string text = session().texts.praiseText() + base::str(base::ROUNDX(percent, 2)) + " %";
        const int x = base::toInt(scale().screen().width / 2.0 - platform::textWidth(font, text) / 2.0);
        canvas().drawText({static_cast<double>(x), base::roundHalfEven(scale().mapY(16))}, text, font,
                          colour(Slot::Text));
        if (percent > 0) {
            const double radius = scale().scaleMin(base::toInt(0.7 * parameters().tolerance));
            canvas().circle({x - base::roundHalfEven(scale().scaleX(10)), base::roundHalfEven(scale().mapY(12))},
                            radius, colour(Slot::Mark), colour(Slot::Mark));
        }
    }

    const Lesson& lesson_;
    const std::vector<int>& block_;
    runtime::ItemLog& log_;
    int taskIndex_ = 0;
    std::vector<Point> points_;
    Board board_{1};
    int tagWidthPixels_ = 0;
    bool slotEmptied_ = false;
    std::array<platform::Canvas, maxTags + 1> placedUnder_;

    platform::Label instruction_{*this, scaled({.bounds = {0, 20, 640, 23},
                                                .font = {.pointSize = 11.25},
                                                .textColour = colour(Slot::Text),
                                                .align = platform::Alignment::Centre})};
    // Disabled, so that the clicks at the pointer reach the form beneath it.
    platform::PictureBox held_{*this, {.visible = false, .enabled = false}};
};

}  // namespace

runtime::Tally playMaps(runtime::Session& session, const Lesson& lesson, const std::vector<int>& block,
                        runtime::ItemLog& log) {
    return MapForm(session, lesson, block, log).play();
}

}  // namespace pinup
