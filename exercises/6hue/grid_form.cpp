#include <algorithm>
#include <cmath>
#include <optional>

#include "base/code_page.h"
#include "base/text.h"
#include "exercises/6hue/forms.h"
#include "platform/font.h"
#include "platform/timer.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/choice_list.h"
#include "runtime/run/feedback.h"

namespace hue {
namespace {

/// The answer column ends at these design places, at the right and at the bottom.
constexpr double listRight = 614;
constexpr double listBottom = 460;
constexpr double gap = 5;
/// Where the stroke font's base line stands in a symbol's row of 32, and its design height.
constexpr double symbolBaseLine = 23;
constexpr double symbolRow = 32;
constexpr double patchWidth = 50;
constexpr double patchRow = 22;

/// A grid of words, patches or symbols and a column with every item: the client finds the odd word or the missing
/// item and chooses it in the column.
class GridForm : public runtime::TaskForm {
public:
    GridForm(runtime::Session& session, const Alternative& alternative, const GridParameters& parameters,
             fonts::StrokeFont& font, int& framed)
        : TaskForm(session,
                   {.form = {.place = "sfarab: newTask", .continueBounds = {280, 440, 80, 30}},
                    .taskNumber = {.bounds = {550, 2, 60, 33}, .pointSize = 12, .slot = static_cast<int>(Slot::Text)},
                    .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{270, 430, 100, 33}, .pointSize = 14},
                    .after = runtime::AfterAnswer::Stay,
                    .firstHalf = runtime::FirstHalf::RoundedDown}),
          alternative_(alternative),
          parameters_(parameters),
          font_(font),
          framed_(framed) {
        okButton().onClick = [this] {
            if (!blink_.running()) list_.choose();
        };
        list_.passClicksOutside();
        measure();
    }

private:
    struct Cell {
        int text = 0;
        int ink = 0;
    };
    using Random = base::Random;

    int items() const { return static_cast<int>(parameters_.items.size()); }
    bool words() const { return parameters_.mode == GridMode::Words; }
    const GridItem& item(int index) const { return parameters_.items.at(index); }
    std::string oem(const std::string& text) const { return base::encode(text, session().codePage()); }

    /// The size of a row of the column and of a cell of the grid, in design units.
    void measure() {
        switch (parameters_.mode) {
            case GridMode::Words: {
                double points = 20;
                const auto widest = [&] {
                    int width = 0;
                    for (const GridItem& each : parameters_.items)
                        width = std::max(width, platform::textWidth(scale().font(points), each.text));
                    return width;
                };
                while (points > 6 && (parameters_.columns + 1) * widest() > scale().scaleX(listRight)) --points;
                wordFont_ = scale().font(points);
                rowWidth_ = scale().unscaleX(widest());
                rowHeight_ = scale().unscaleY(platform::textHeight(wordFont_));
                break;
            }
            case GridMode::Patches:
                rowWidth_ = patchWidth;
                rowHeight_ = patchRow;
                break;
            case GridMode::Symbols:
                for (const GridItem& each : parameters_.items)
                    rowWidth_ = std::max<double>(rowWidth_, font_.textWidth(oem(each.text)));
                rowHeight_ = symbolRow;
                break;
        }
        listTop_ = listBottom - (2 * gap + rowHeight_) * items();
    }

    double itemLeft() const { return listRight - rowWidth_; }
    double itemTop(int row) const { return listTop_ + gap + (2 * gap + rowHeight_) * row; }

    void presentTask() override {
        makeGrid();
        wipe();
        drawGrid();
        for (int row = 0; row < items(); ++row) drawItem(row, {itemLeft(), itemTop(row)});
        missCount_ = 0;
        if (session().phase.taskNo == 1) framed_ = 0;
        list_.preselect(framed_);
        std::vector<std::string> initials;
        for (const GridItem& each : parameters_.items) initials.push_back(words() ? base::trim(each.text) : "");
        list_.open(initials, {.left = itemLeft() - gap,
                              .width = rowWidth_ + 2 * gap,
                              .top = listTop_,
                              .rowHeight = 2 * gap + rowHeight_,
                              .frameColour = colour(Slot::Text)});
        const std::string& instruction = alternative_.texts[parameters_.instruction];
        const size_t bar = instruction.find('|');
        const platform::Font font = scale().font(18);
        printAt({2, 352}, instruction.substr(0, bar), colour(Slot::Text), font);
        if (bar != std::string::npos) printAt({2, 384}, instruction.substr(bar + 1), colour(Slot::Text), font);
        startAnswer();
    }

    void makeGrid() {
        Random& random = session().random;
        const int cells = parameters_.cells();
        cells_.assign(cells, {});
        const auto randomItem = [&] { return random.between(1, items()) - 1; };
        if (words()) {
            odd_ = random.between(1, cells) - 1;
            for (int cell = 0; cell < cells; ++cell) cells_[cell] = {randomItem(), 0};
            cells_[odd_].ink = cells_[odd_].text;
            int other;
            do {
                other = randomItem();
            } while (other == cells_[odd_].text);
            cells_[odd_].ink = other;
            target_ = cells_[odd_].text;
            for (int cell = 0; cell < cells; ++cell) {
                if (cell != odd_) cells_[cell].ink = cells_[cell].text;
            }
            return;
        }
        target_ = randomItem();
        for (int cell = 0; cell < cells; ++cell) {
            int chosen;
            do {
                chosen = randomItem();
            } while (chosen == target_);
            cells_[cell] = {chosen, chosen};
        }
        // Every other item stands in the grid at least once, each in a cell of its own.
        std::vector<int> placed;
        for (int each = 0; each < items(); ++each) {
            if (each == target_) continue;
            int cell;
            do {
                cell = random.between(1, cells) - 1;
            } while (std::ranges::find(placed, cell) != placed.end());
            placed.push_back(cell);
            cells_[cell] = {each, each};
        }
    }

    /// The width of an item in the grid, in pixels.
    double widthPixelsOf(int index) const {
        switch (parameters_.mode) {
            case GridMode::Words:
                return platform::textWidth(wordFont_, item(index).text);
            case GridMode::Patches:
                return scale().scaleX(patchWidth);
            default:
                return scale().scaleX(font_.textWidth(oem(item(index).text)));
        }
    }

    double rowPixels() const { return scale().scaleY(rowHeight_); }

    /// The cells follow each other without gaps, in whole pixels.
    void drawGrid() {
        const platform::PointF start = sketch().at({2, 2});
        gridCornerPixel_ = start;
        double y = start.y;
        for (int row = 0; row < parameters_.rows; ++row) {
            double x = start.x;
            for (int column = 0; column < parameters_.columns; ++column) {
                const int cell = row * parameters_.columns + column;
                const Cell& shown = cells_[cell];
                if (words() && cell == odd_) oddPlacePixel_ = {x, y};
                drawCell(shown, {x, y});
                x = std::round(x + widthPixelsOf(shown.text));
                gridCornerPixel_.x = std::max(gridCornerPixel_.x, x);
            }
            y = std::round(y + rowPixels());
            gridCornerPixel_.y = std::max(gridCornerPixel_.y, y);
        }
    }

    void drawCell(const Cell& shown, platform::PointF atPixel) {
        const GridItem& text = item(shown.text);
        const GridItem& ink = item(shown.ink);
        switch (parameters_.mode) {
            case GridMode::Words: {
                const double width = widthPixelsOf(shown.text);
                if (ink.style == -1) {
                    canvas().fillBox({atPixel.x, atPixel.y + scale().scaleY(1)},
                                     {atPixel.x + width, atPixel.y + rowPixels() - 1}, colour(Slot::Text));
                }
                canvas().drawText(atPixel, text.text, wordFont_, colour(ink.slot));
                if (ink.style == -2) {
                    canvas().drawText({atPixel.x + scale().scaleX(1), atPixel.y + scale().scaleY(1)}, text.text,
                                      wordFont_, colour(ink.slot));
                }
                break;
            }
            case GridMode::Patches:
                canvas().fillBox(atPixel, {atPixel.x + widthPixelsOf(shown.text), atPixel.y + rowPixels()},
                                 colour(ink.slot));
                break;
            case GridMode::Symbols: {
                const runtime::Scale& scale = this->scale();
                // Drawn over the background: a symbol in the background's colour would be invisible anyway.
                font_.OutText(
                    canvas(), {0, static_cast<int>(symbolBaseLine)}, oem(text.text),
                    {.colour = colour(Slot::Text),
                     .thickness = std::max(1, static_cast<int>(std::lround(scale.scaleY(1)))),
                     .map = [&](platform::PointF point) {
                         return platform::PointF{atPixel.x + scale.scaleX(point.x), atPixel.y + scale.scaleY(point.y)};
                     }});
                break;
            }
        }
    }

    void drawItem(int row, runtime::DesignPoint at) { drawCell({row, row}, sketch().at(at)); }

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (!words() || !alternative_.has(Option::ClickAnswers) || !answering()) return;
        const platform::PointF from = oddPlacePixel_;
        const platform::PointF to{oddPlacePixel_.x + widthPixelsOf(cells_[odd_].text), oddPlacePixel_.y + rowPixels()};
        const platform::Point at = mouse.position;
        if (at.x > from.x && at.x < to.x && at.y > from.y && at.y < to.y && missCount_ < parameters_.missLimit) {
            list_.preselect(target_);
            judge(target_);
            return;
        }
        if (at.x < gridCornerPixel_.x && at.y < gridCornerPixel_.y) ++missCount_;
    }

    void judge(int row) {
        framed_ = row;
        const bool right = row == target_;
        if (!right) {
            const platform::PointF tip = sketch().at({itemLeft() - 15, itemTop(target_) + rowHeight_ / 2});
            const double sidePixels = scale().scaleX(5), risePixels = scale().scaleY(5);
            const platform::Colour info = colour(Slot::Info);
            canvas().polygon({tip, {tip.x - sidePixels, tip.y - risePixels}, {tip.x - sidePixels, tip.y + risePixels}},
                             info, info);
        }
        const double seconds = answer({.right = right});
        // Only what this answer asks for: an earlier task's text is not shown again.
        showVerdict(*this, alternative_, right, seconds,
                    {.lineAt = {129, 445}, .linePoints = 14.25, .timesAt = {330, 413}});
        if (words() && session().settings.feedbackFlags.has(formats::Feedback::Solution)) {
            blinks_ = 0;
            blink_.start(100);
        } else {
            offerContinue();
        }
    }

    /// The odd word vanishes and comes back five times before the client can go on.
    void blink() {
        if (++blinks_ > 10) {
            blink_.stop();
            offerContinue();
            return;
        }
        const double width = widthPixelsOf(cells_[odd_].text);
        if (blinks_ % 2 == 1) {
            canvas().fillBox(oddPlacePixel_, {oddPlacePixel_.x + width, oddPlacePixel_.y + rowPixels()}, backColour());
        } else {
            drawCell(cells_[odd_], oddPlacePixel_);
        }
    }

    const Alternative& alternative_;
    const GridParameters& parameters_;
    fonts::StrokeFont& font_;
    int& framed_;
    platform::Font wordFont_;
    double rowWidth_ = 0;
    double rowHeight_ = 0;
    double listTop_ = 0;
    std::vector<Cell> cells_;
    int odd_ = 0;
    /// In pixels: the odd word's corner, and the corner of the grid opposite its start.
    platform::PointF oddPlacePixel_;
    platform::PointF gridCornerPixel_;
    int target_ = 0;
    int missCount_ = 0;
    int blinks_ = 0;
    platform::Timer blink_{[this] { blink(); }};
    runtime::ChoiceList list_{*this, [this](int row) { judge(row); }};
};

}  // namespace

runtime::Tally playGrid(runtime::Session& session, const Alternative& alternative, const GridParameters& parameters,
                        fonts::StrokeFont& font, int& framed) {
    return GridForm(session, alternative, parameters, font, framed).play();
}

}  // namespace hue
