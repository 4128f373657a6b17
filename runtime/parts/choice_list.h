#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/form/exercise_form.h"

namespace runtime {

/// Where a choice list stands, in design units.
struct ChoiceLayout {
    /// As wide as its widest text, with a margin of 10 on either side, but at least and at most so wide.
    struct Fit {
        platform::Font font;
        double atLeast = 0;
        /// 0 for no limit.
        double atMost = 0;
    };

    /// The left edge, or the middle where the list is centred.
    double left = 0;
    bool centred = false;
    /// Unless it fits its texts.
    double width = 0;
    std::optional<Fit> fit = {};
    double top = 0;
    double rowHeight = 0;
    platform::Colour frameColour;

    /// In place of the frame: the chosen row white on dark blue, the others black on white. The list then prints its
    /// texts itself, `inset` design pixels below the top of their rows, and arrows and Tab wrap around; a click only
    /// highlights a row, and a double click or Enter chooses it.
    struct Highlight {
        platform::Font font;
        double inset = 0;
        bool leftAligned = false;
    };
    std::optional<Highlight> highlight = {};
};

/// A column of texts on a form's canvas, with a frame around one of them. Arrows, Tab, initials and a click move the
/// frame; Enter, a click on the framed row and a double click choose. While it is open it takes the form's keys and
/// clicks. Rows count from 0, and the frame keeps its row from one task to the next.
class ChoiceList : public FormPart {
public:
    /// `onChoose` gets the chosen row, after the list has closed.
    ChoiceList(ExerciseForm& form, std::function<void(int row)> onChoose);

    /// Draws the frame and takes input from now on. The texts are drawn by print, or by the form in a font of its own.
    void open(std::vector<std::string> items, const ChoiceLayout& layout);
    /// Centres the texts, `inset` design pixels below the top of their rows. One that is too wide is made smaller.
    void print(const platform::Font& font, platform::Colour colour, double inset);
    bool isOpen() const { return open_; }
    int selected() const { return selected_; }
    /// Clicks outside the rows reach the form, for a form that takes clicks elsewhere too.
    void passClicksOutside() { passesOutside_ = true; }
    /// The row that is framed when the list next opens.
    void preselect(int row) { selected_ = row; }

    /// Takes the framed row, as an OK button does. Nothing while the list is closed.
    void choose();

    /// Draws an arrow that points at a row from the left.
    void pointAt(int row, platform::Colour colour);
    /// Draws an arrow that points at a row from the right, its tip 5 design pixels clear of the list.
    void pointFromRight(int row, platform::Colour colour);

private:
    bool takeKey(platform::KeyEvent& key) override;
    bool takeMouseDown(const platform::MouseEvent& mouse) override;
    bool takeDoubleClick(const platform::MouseEvent& mouse) override;

    int rows() const { return static_cast<int>(items_.size()); }
    double rowTop(double row) const;
    /// -1 outside the list.
    int rowAt(platform::Point pixel) const;
    void select(int row);
    void selectByInitial(char32_t initial);
    void drawFrame(platform::Colour colour);
    /// For a highlighting list.
    void paintRow(int row);

    ExerciseForm& form_;
    std::function<void(int)> onChoose_;
    std::vector<std::string> items_;
    /// In screen pixels, from the layout.
    double left_ = 0;
    double width_ = 0;
    ChoiceLayout layout_;
    int selected_ = 0;
    bool open_ = false;
    bool passesOutside_ = false;
};

/// How `pfeil` draws its arrow, which is always 30 design pixels long and 20 high.
struct ArrowStyle {
    enum class Points { Right, Left };
    Points points = Points::Right;
    /// Half the shaft's height, in design pixels.
    double shaftHalf = 3;
    /// Filled in its colour rather than outlined.
    bool filled = false;
};

/// The arrow that points at a right answer from beside the list, tip first.
inline constexpr ArrowStyle arrowFromRight{.points = ArrowStyle::Points::Left, .shaftHalf = 4};

/// An arrow whose tip is at a screen pixel.
void pfeil(ExerciseForm& form, platform::PointF tipPixel, platform::Colour colour, const ArrowStyle& style = {});

}  // namespace runtime
