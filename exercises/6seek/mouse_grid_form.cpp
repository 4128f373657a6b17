// The mouse grid: a cell is named by its column and row, and the client clicks it within the time limit.

#include <cmath>

#include "base/number.h"
#include "exercises/6seek/forms.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace seek {
namespace {

enum class Slot {
    Background = 0,
    Lines = 2,
    Name = 3,
    Praise = 4,
    Error = 5,
    RightCell = 6,
    Clicked = 7,
    TaskNumber = 9,
};

constexpr double gridLeft = 119;
constexpr double gridTop = 20;
constexpr double gridWidth = 400;
constexpr double gridHeight = 300;
constexpr double nameTop = 400;
constexpr double feedbackTop = 432;
/// The screen stays empty so long before each task.
constexpr double blankSeconds = 1;

class MouseGridForm : public runtime::TaskForm {
public:
    MouseGridForm(runtime::Session& session, const MouseGridParameters& parameters, Cell& lastCell,
                  PenaltyAccount& account)
        : TaskForm(session, {.form = {.place = "sreamaus",
                                      .pointSize = 18,
                                      .continueBounds = {460, 400, 105, 30},
                                      .continueBold = true},
                             .taskNumber = {.bounds = {540, 2, 70, 17}, .slot = static_cast<int>(Slot::TaskNumber)},
                             .after = parameters.feedbackSeconds > 0 ? runtime::AfterAnswer::Stay
                                                                     : runtime::AfterAnswer::OfferContinue,
                             .firstHalf = runtime::FirstHalf::RoundedDown}),
          parameters_(parameters),
          lastCell_(lastCell),
          account_(account),
          cellWidthPixels_(base::toInt(scale().scaleX(static_cast<float>(gridWidth / parameters.columns)))),
          cellHeightPixels_(base::toInt(scale().scaleY(static_cast<float>(gridHeight / parameters.rows)))),
          leftPixel_(sketch().at({gridLeft, gridTop}).x),
          topPixel_(sketch().at({gridLeft, gridTop}).y),
          blankTimer_([this] {
              blankTimer_.stop();
              nameCell();
          }),
          limitTimer_([this] {
              limitTimer_.stop();
              if (named_ && !answered_) judge(false);
          }) {
        account_ = {};
    }

private:
    double rightPixel() const { return leftPixel_ + parameters_.columns * cellWidthPixels_; }
    double bottomPixel() const { return topPixel_ + parameters_.rows * cellHeightPixels_; }

    void presentTask() override {
        wipe();
        named_ = false;
        answered_ = false;
        clickInside_ = false;
        taskNumberLabel().hide();
        blankTimer_.startOnce(blankSeconds * 1000);
    }

    void nameCell() {
        drawGrid();
        if (session().has(formats::RunMode::ShowTaskNumber)) taskNumberLabel().show();
        base::Random& random = session().random;
        do {
            target_ = {1 + random.below(parameters_.columns), 1 + random.below(parameters_.rows)};
        } while (target_ == lastCell_);
        lastCell_ = target_;
        printCentred({319, nameTop},
                     parameters_.columnLabels[target_.column - 1] + parameters_.rowLabels[target_.row - 1],
                     colour(Slot::Name));
        named_ = true;
        startAnswer();
        // A limit of 0 is none. Every task runs under it, however it was started.
        if (parameters_.limitSeconds > 0) limitTimer_.startOnce(parameters_.limitSeconds * 1000);
    }

    void drawGrid() {
        const platform::Colour lines = colour(Slot::Lines);
        for (int row = 0; row < parameters_.rows; ++row) {
            for (int column = 0; column < parameters_.columns; ++column) {
                canvas().box({leftPixel_ + column * cellWidthPixels_, topPixel_ + row * cellHeightPixels_},
                             {leftPixel_ + (column + 1) * cellWidthPixels_, topPixel_ + (row + 1) * cellHeightPixels_},
                             lines);
            }
        }
        const double letterHeight = platform::textHeight(font());
        // Centred in margins as wide as the one left of the grid, in a play area that may not start at the screen's
        // edge.
        const double playLeftPixel = sketch().at({0, 0}).x;
        const double margin = leftPixel_ - playLeftPixel;
        const auto side = [&](int index, bool rightSide, double rowMiddle) {
            const std::string& text = parameters_.sideTexts[index];
            const double width = platform::textWidth(font(), text);
            const double x = (rightSide ? rightPixel() : playLeftPixel) + (margin - width) / 2;
            canvas().drawText({x, rowMiddle - letterHeight / 2}, text, font(), lines);
        };
        side(0, false, topPixel_ + cellHeightPixels_ / 2.0);
        side(1, true, topPixel_ + cellHeightPixels_ / 2.0);
        side(2, false, bottomPixel() - cellHeightPixels_ / 2.0);
        side(3, true, bottomPixel() - cellHeightPixels_ / 2.0);
    }

    void fillCell(const Cell& cell, Slot slot) {
        const platform::PointF middle{leftPixel_ + (cell.column - 1) * cellWidthPixels_ + cellWidthPixels_ / 2.0,
                                      topPixel_ + (cell.row - 1) * cellHeightPixels_ + cellHeightPixels_ / 2.0};
        canvas().floodFill(middle.rounded(), colour(slot), colour(Slot::Lines));
    }

    std::optional<Cell> cellAt(platform::Point at) const {
        for (int row = 1; row <= parameters_.rows; ++row) {
            for (int column = 1; column <= parameters_.columns; ++column) {
                if (at.x > leftPixel_ + (column - 1) * cellWidthPixels_ &&
                    at.x < leftPixel_ + column * cellWidthPixels_ && at.y > topPixel_ + (row - 1) * cellHeightPixels_ &&
                    at.y < topPixel_ + row * cellHeightPixels_) {
                    return Cell{column, row};
                }
            }
        }
        return std::nullopt;
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        // Clicks before the cell is named are dropped: they belong to no task.
        if (!named_) return;
        const platform::Point at = mouse.position;
        const bool inside = at.x > leftPixel_ && at.x < rightPixel() && at.y > topPixel_ && at.y < bottomPixel();
        if (answered_) {
            if (!clickInside_) runtime::playWarn(session());
            return;
        }
        if (!inside) return runtime::playWarn(session());
        // A click on a line between cells lies in no cell, and the task goes on.
        const std::optional<Cell> cell = cellAt(at);
        if (!cell) return;
        clickInside_ = true;
        fillCell(*cell, Slot::Clicked);
        judge(*cell == target_);
    }

    void judge(bool right) {
        answered_ = true;
        limitTimer_.stop();
        const double seconds = answer({.right = right, .item = 100 * target_.column + target_.row});
        account_.seconds += seconds;
        if (!right) ++account_.errors;
        account_.noteHalf(session().phase.taskNo, session().phase.taskCount);

        const std::string time = runtime::roundText(seconds, 2);
        std::string text;
        Slot slot = Slot::Error;
        if (right && session().has(formats::Feedback::Praise)) {
            text = session().texts.praiseLine + "  " + time;
            slot = Slot::Praise;
        } else if (!right && session().has(formats::Feedback::ErrorText)) {
            text = session().texts.errorLine + "  " + time;
        }
        if (!right && session().has(formats::Feedback::Solution)) fillCell(target_, Slot::RightCell);
        printCentred({319, feedbackTop}, text.empty() ? time : text, colour(slot));
        if (parameters_.feedbackSeconds > 0) continueAfter(parameters_.feedbackSeconds);
    }

    const MouseGridParameters& parameters_;
    Cell& lastCell_;
    PenaltyAccount& account_;
    // The grid stands on the screen in whole pixels, so that its lines, fills and clicks meet on every screen.
    const int cellWidthPixels_;
    const int cellHeightPixels_;
    const double leftPixel_;
    const double topPixel_;
    platform::Timer blankTimer_;
    platform::Timer limitTimer_;
    Cell target_;
    bool named_ = false;
    bool answered_ = false;
    bool clickInside_ = false;
};

}  // namespace

runtime::Tally playMouseGrid(runtime::Session& session, const MouseGridParameters& parameters, Cell& lastCell,
                             PenaltyAccount& account) {
    return MouseGridForm(session, parameters, lastCell, account).play();
}

}  // namespace seek
