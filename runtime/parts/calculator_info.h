#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/form/exercise_form.h"

namespace runtime {

/// Where the calculator's help stands, in design pixels, and its colours. Its scroll bar stands to the right of it.
struct CalculatorInfoStyle {
    DesignPoint topLeft;
    int width = 0;
    int lines = 7;
    platform::Colour text;
    platform::Colour background;
    platform::Colour outline;
};

/// The calculator's help from the lines of its file: up to its first section line, with that line, padded with empty
/// lines or cut to `count`.
std::vector<std::string> calculatorHelpLines(const std::vector<std::string>& lines, int count);

/// The box that scrolls through the calculator's help lines.
class CalculatorInfo {
public:
    CalculatorInfo(ExerciseForm& form, const CalculatorInfoStyle& style);

    /// Reads the help and opens the box, at the error place `place`. The tasks can be solved without it, so a help
    /// that cannot be read is reported and the run goes on. Whether the box opened.
    bool open(std::string_view place);
    /// Closes the box, if it is open.
    void killpbox();

private:
    /// Throws base::Error if the help cannot be read.
    void setinfobox();
    /// The lines of the help that can be scrolled to: so many that the last page is full.
    int shownLines() const;
    platform::Rect boxBounds() const;
    void draw();
    void drawLine(const std::string& line, double top);
    /// These draw the root sign and pi at the start of a line.
    void wurzel(double top);
    void zpi(double top);
    void stroke(platform::PointF origin, std::initializer_list<platform::PointF> offsets);

    ExerciseForm& form_;
    CalculatorInfoStyle style_;
    platform::Font font_;
    platform::PictureBox box_;
    platform::ScrollBar scrollBar_;
    std::vector<std::string> lines_;
};

}  // namespace runtime
