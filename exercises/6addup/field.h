#pragma once

#include <array>
#include <vector>

#include "base/random.h"
#include "exercises/6addup/parameters.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/scale.h"
#include "vector/vec_file.h"

/// The drop field: up to four rows, each with a cell that shows a quantity, a target cell beside it into which the
/// answer is carried, and the area at the right that holds what can be carried. All in design units.
namespace addup {

using runtime::DesignPoint;

inline constexpr double fieldLeft = 40;
inline constexpr double fieldTop = 20;
inline constexpr double cellWidth = 154;
inline constexpr double rowHeight = 100;
/// The middle of every target cell, and of the numerals in the area at the right.
inline constexpr double targetX = 271;
inline constexpr double numeralX = 425;
inline constexpr double quantityX = 117;
inline constexpr int blockSlots = 10;

/// The height of the middle of row `row`, from 0.
constexpr double rowMiddle(int row) {
    return fieldTop + rowHeight / 2 + rowHeight * row;
}

/// Where `quantity` objects stand in a cell, offsets from its top left corner in the order they are drawn. Ten take
/// the ten block slots.
std::vector<DesignPoint> patternPositions(int quantity);

/// The ten block slots of a target cell, offsets from its top left corner, in the order they are filled: column by
/// column from the left, top before bottom. They are emptied last-placed first.
const std::array<DesignPoint, blockSlots>& fillOrder();

/// One of the enabled object kinds, each as likely: its picture, 12 to 20.
int pickObjectPicture(int kindBits, base::Random& random);

/// From 1 to n, each as likely; 1 for n = 0.
int randomInt(int n, base::Random& random);

/// The smallest number of a new task. Those drawn above the highest start that leaves room for all rows become it.
int drawStart(const Parameters& parameters, base::Random& random);

/// The task's numbers in the order the left column shows them.
std::vector<int> shuffledNumbers(int start, int rowCount, base::Random& random);

/// The demonstration pages four numbers on and one back, never past the last full page nor below the range.
int demoForward(int start, const Parameters& parameters);
int demoBack(int start, const Parameters& parameters);

/// Draws on a form in the session's palette and with its pictures.
class FieldPainter {
public:
    FieldPainter(runtime::ExerciseForm& form, const vec::VecFile& pictures) : form_(form), pictures_(pictures) {}

    /// The outlines of the left and target cells of each row.
    void grid(int rowCount);
    /// Objects, number pictures or numerals, one row for each of `shown`. `objectPicture` is the kind that patterns of
    /// objects take.
    void quantities(const Parameters& parameters, const std::vector<int>& shown, int objectPicture);
    /// The numerals of `numbers`, row by row, in the area at the right or, solved, in the target cells.
    void numerals(const std::vector<int>& numbers, bool inTargetCells);

    /// A picture with its origin at a design point, rounded to a whole pixel.
    void picture(int number, DesignPoint at, Slot colour, double size);
    /// An object at a block slot's offset from a cell's corner.
    void object(int picture, DesignPoint corner, DesignPoint offset);

private:
    runtime::ExerciseForm& form_;
    const vec::VecFile& pictures_;
};

}  // namespace addup
