#pragma once

#include <optional>
#include <string_view>

#include "platform/timer.h"
#include "runtime/form/exercise_form.h"
#include "runtime/parts/calculator.h"

namespace runtime {

/// In the language folder: the calculator's help lines, a line "*", and the names of its key pad pictures.
inline constexpr std::string_view calculatorFileName = "calculat.inf";

/// Where a calculator stands on its form, in design pixels.
struct CalculatorStyle {
    DesignRect keys;
    DesignRect display;
    DesignRect frame;
    /// The width of the display in characters; half of it, less one, are the places before and after the point.
    int displayCharacters = 9;
    /// Typed characters that the calculator leaves to its form, such as the keys of a help.
    std::u32string_view leftToForm = {};
    /// Where set, the file of the pictures' names is looked for before it is read, and a missing one is reported as
    /// not found from this place; otherwise its absence is the error of the form's load.
    std::string_view fileCheckPlace = {};
};

/// Which of the eight pairs of key pad pictures suits a play area; from 0.
int calculatorPictureSet(platform::Size playArea);

/// A calculator drawn on a form. While it is on, it takes the form's characters and clicks; two quick clicks on a key
/// are two presses.
class CalculatorPad : public FormPart {
public:
    /// Loads the pictures. Nothing is drawn or taken before initrechner.
    CalculatorPad(ExerciseForm& form, const CalculatorStyle& style);

    /// Draws a fresh calculator with an empty memory.
    void initrechner();
    /// Removes the keys and takes no more input. The display stays.
    void killrechner();
    /// Draws the frame around display and keys over in the form's colour.
    void wipeFrame();
    /// Puts a number on the display in the place of the entry, as a click on a given number does.
    void enter(double number);

    double value() const { return calculator_.value(); }

private:
    bool takeCharacter(platform::CharEvent& typed) override;
    bool takeMouseDown(const platform::MouseEvent& mouse) override;
    bool takeDoubleClick(const platform::MouseEvent& mouse) override { return takeMouseDown(mouse); }
    /// Lets go of a pressed key, but leaves the release to the form too.
    bool takeMouseUp(const platform::MouseEvent&) override;

    void loadPictures();
    void press(int cell);
    void release();
    /// In the pictures' pixels.
    platform::Rect cellBounds(int cell) const;
    void drawCell(const platform::Canvas& picture, int cell);
    void drawDisplay();

    ExerciseForm& form_;
    CalculatorStyle style_;
    Calculator calculator_;
    bool on_ = false;

    platform::Rect keyArea_;
    platform::Canvas raised_;
    platform::Canvas pressed_;
    std::optional<int> pressedCell_;
    platform::Timer releaseTimer_{[this] { release(); }};
};

}  // namespace runtime
