#pragma once

#include <array>
#include <string>

#include "base/number.h"
#include "base/random.h"
#include "exercises/6jumble/parameters.h"

/// The character field: a target field of code-page characters, and an answer field that the client rebuilds by
/// window, character and colour while random characters flicker in it.
namespace jumble::field {

inline constexpr int rows = 12;
inline constexpr int columns = 30;
inline constexpr int cellCount = rows * columns;
/// The target colours are entries 1 to 4 of the colour list, the cell background entry 0.
inline constexpr int targetColourCount = 4;

/// Codes and palette indexes. An answer cell that nothing has reached yet matches no target cell.
struct Cell {
    int code = 999;
    int foreground = 999;
    int background = 999;
    friend bool operator==(const Cell&, const Cell&) = default;
};

/// Columns `column`..`column` + `columnSpan` and rows `row`..`row` + `rowSpan`, from 1.
struct Window {
    int column = 1;
    int columnSpan = columns - 1;
    int row = 1;
    int rowSpan = rows - 1;

    bool contains(int r, int c) const {
        return r >= row && r <= row + rowSpan && c >= column && c <= column + columnSpan;
    }
};

/// What each of the six keys does: four choose a window, one steps the character and one the colour.
enum class Command { Window1, Window2, Window3, Window4, Character, Colour };

using Grid = std::array<std::array<Cell, columns + 1>, rows + 1>;

/// The palette index of entry `n` of the colour list.
int fieldColour(int n);

/// One run's fields. A change to the answer field is reported to `drawn`, so that a form can show it.
class Field {
public:
    Field(const Parameters& parameters, base::Random& random);

    /// Makes the target of task `taskNo` and empties the answer field.
    void newTask(int taskNo);
    /// Applies a key of the alternative: false if it is none of the six.
    bool press(char key);
    void apply(Command command);
    /// One pass of the flicker: a window fill once a character and a colour are picked, otherwise one random cell of
    /// the window. Calls `changed` for each cell that now shows something else.
    template <typename Changed>
    void step(Changed&& changed);

    int matches() const;
    double percentRight() const { return matches() * 100.0 / cellCount; }

    const Cell& target(int r, int c) const { return target_[r][c]; }
    const Cell& answer(int r, int c) const { return answer_[r][c]; }
    const Window& window() const { return window_; }
    int pickedChar() const { return pickedChar_; }
    int pickedColour() const { return pickedColour_; }
    /// The key letter of each command, after any shuffle.
    char keyOf(Command command) const { return keys_[static_cast<int>(command)]; }

private:
    Cell candidate();

    const Parameters& parameters_;
    base::Random& random_;
    std::array<char, keyCount> keys_{};
    int fixedCharNext_ = 0;
    Grid target_{};
    Grid answer_{};
    Window window_{};
    int pickedChar_ = 0;
    int pickedColour_ = 0;
};

template <typename Changed>
void Field::step(Changed&& changed) {
    const Cell next = candidate();
    if (pickedChar_ != 0 && pickedColour_ != 0) {
        // The whole window takes the pick, also where flicker had reached before it was made.
        for (int c = window_.column; c <= window_.column + window_.columnSpan; ++c) {
            for (int r = window_.row; r <= window_.row + window_.rowSpan; ++r) {
                if (answer_[r][c] == next) continue;
                answer_[r][c] = next;
                changed(r, c, next);
            }
        }
        return;
    }
    const int r = base::toInt(random_.unit() * window_.rowSpan + window_.row);
    const int c = base::toInt(random_.unit() * window_.columnSpan + window_.column);
    if (answer_[r][c] == next) return;
    answer_[r][c] = next;
    changed(r, c, next);
}

}  // namespace jumble::field
