// One pattern is shown, and then looked for in a grid of its neighbours in the file.

#include <algorithm>

#include "exercises/6retain/memory_form.h"
#include "exercises/6retain/order.h"
#include "runtime/run/feedback.h"
#include "runtime/run/keys.h"

namespace retain {
namespace {

namespace key = platform::key;
using formats::Feedback;
using runtime::DesignPoint;

constexpr int columns = 7;
constexpr int maxCells = 42;
// From the centre of a cell to a corner of its pattern, of its frame and of the area in which a click counts.
constexpr DesignPoint toPattern{26, 26};
constexpr DesignPoint toFrame{36, 31};
constexpr DesignPoint toEdge{40, 34};
/// The top row of six starts low enough that its patterns stay below the task number, which on a 4:3 screen reaches
/// into the last column; the sixth row still ends above the prompt.
constexpr int sixRowsTop = 51;
constexpr int fiveRowsTop = 107;

class PatternForm : public MemoryForm {
public:
    PatternForm(runtime::Session& session, const Material& material, Score& score)
        : MemoryForm(session, material, score,
                     {.form = {.place = "formeinprägmuster",
                               .pointSize = 16,
                               .continueBounds = cornerButton,
                               .answerKeyContinues = true},
                      // A held arrow key moves the frame on.
                      .input = {.onlyWhileAnswering = true, .autoRepeats = true}},
                     {20, 435, 600, 33}),
          cells_(std::min(std::clamp(parameters().itemCount(), 2, maxCells), material.itemTotal())),
          order_(parameters().has(Mode::DrawWithRepeats)
                     ? orderWithRepeats(material.itemTotal(), session.phase.taskCount, parameters().itemCountValue,
                                        random())
                     : shuffledOrder(material.itemTotal(), random())) {
        ok_.onClick = [this] { judge(); };
    }

private:
    int target() const { return order_[taskIndex() % order_.size()]; }
    platform::Colour ink() const { return colour(material_.slots.text); }

    DesignPoint centreOf(int cell) const {
        const int top = cells_ > 4 * columns ? sixRowsTop : fiveRowsTop;
        return {80 + cell % columns * 2 * toEdge.x, top + cell / columns * 2 * toEdge.y};
    }

    void alignPrompt(platform::Alignment alignment) {
        platform::Look look = prompt_.look();
        look.align = alignment;
        prompt_.setLook(look);
    }

    void present() override {
        alignPrompt(platform::Alignment::Centre);
        runtime::paintpattern(*this, material_.patterns[target()], material_.patternTopLeft,
                              material_.patternBottomRight, ink());
    }

    void ask() override {
        alignPrompt(platform::Alignment::Left);
        say(material_.texts[Text::WhichPicture]);
        score_.countChoices(1, cells_);
        firstItem_ = windowStart(target(), cells_, material_.itemTotal(), random());
        for (int cell = 0; cell < cells_; ++cell) {
            runtime::paintpattern(*this, material_.patterns[firstItem_ + cell], centreOf(cell) - toPattern,
                                  centreOf(cell) + toPattern, ink());
        }
        // The frame starts near the middle: in the third column of the third row, or as close as there are cells.
        selected_ = 2 * columns + 2;
        while (selected_ >= cells_) selected_ -= selected_ >= columns ? columns : 1;
        drawFrame(selected_, ink());
        ok_.show();
    }

    void drawFrame(int cell, platform::Colour pen) {
        sketch().frame(centreOf(cell) - toFrame, centreOf(cell) + toFrame, pen, scale().pixelSize());
    }

    void moveCellFrame(int cell) {
        if (cell < 0 || cell >= cells_) return;
        drawFrame(selected_, backColour());
        selected_ = cell;
        drawFrame(selected_, ink());
    }

    void onKey(platform::KeyEvent& pressed) override {
        const int column = selected_ % columns;
        if (pressed.code == key::left && column > 0) moveCellFrame(selected_ - 1);
        if (pressed.code == key::right && column < columns - 1) moveCellFrame(selected_ + 1);
        if (pressed.code == key::up) moveCellFrame(selected_ - columns);
        if (pressed.code == key::down) moveCellFrame(selected_ + columns);
        if (runtime::pressedOnce(pressed, key::enter)) judge();
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        for (int cell = 0; cell < cells_; ++cell) {
            if (!scale().hits(mouse.position, centreOf(cell) - toEdge, centreOf(cell) + toEdge)) continue;
            return cell == selected_ ? judge() : moveCellFrame(cell);
        }
    }

    // Two clicks choose a cell, however quickly they follow each other.
    void onMouseDoublePress(const platform::MouseEvent& mouse) override { onMousePress(mouse); }

    void judge() {
        const int rightCell = target() - firstItem_;
        const bool right = selected_ == rightCell;
        drawFrame(rightCell, ink());
        sketch().floodFill(centreOf(rightCell) - toFrame + DesignPoint{3, 3}, ink(), ink());
        say(" " + (right ? runtime::praiseIfWanted(session()) : errorText()));
        ok_.hide();
        book({.right = right});
    }

    std::string errorText() const {
        return session().has(Feedback::ErrorText) ? material_.texts[Text::WrongPattern] : "";
    }

    const int cells_;
    const std::vector<int> order_;
    int firstItem_ = 0;
    int selected_ = 0;
    platform::Label ok_{*this, buttonLook(cornerButton, "OK")};
};

}  // namespace

runtime::Tally playPatterns(runtime::Session& session, const Material& material, Score& score) {
    return PatternForm(session, material, score).play();
}

}  // namespace retain
