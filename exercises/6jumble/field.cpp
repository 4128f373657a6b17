#include "exercises/6jumble/field.h"

#include "base/error.h"
#include "base/number.h"

namespace jumble::field {
namespace {

/// The characters of the first ten tasks, four a task: two for the upper rows, two for the lower ones.
constexpr std::array<int, 40> fixedChars{3, 3, 3, 3, 3, 3, 2, 2, 3, 2, 3, 2, 3, 3, 3, 2, 4, 1, 1, 1,
                                         4, 1, 4, 4, 1, 2, 2, 1, 1, 1, 1, 2, 4, 4, 4, 2, 2, 1, 3, 2};
constexpr int fixedTasks = 10;
/// Palette indexes: the cell background, the four target colours, then the ten colours of the flicker, none of which
/// is a target colour or the cell background.
constexpr std::array<int, 16> colourList{1, 3, 13, 4, 14, 10, 2, 5, 6, 7, 11, 15, 7, 6, 5, 0};
constexpr int flickerColours = 10;
constexpr int lowestFlickerCode = 33;
constexpr int flickerCodes = 185;

}  // namespace

int fieldColour(int n) {
    return base::at(colourList, n);
}

Field::Field(const Parameters& parameters, base::Random& random) : parameters_(parameters), random_(random) {
    for (int i = 0; i < keyCount; ++i) {
        keys_[i] = parameters.keys[i];
        // Default keys get their meanings shuffled, so that the help has something to tell.
        if (parameters.keysDefaulted) std::swap(keys_[random_.below(i + 1)], keys_[i]);
    }
}

void Field::newTask(int taskNo) {
    const int offered = static_cast<int>(parameters_.fieldChars.size());
    const int foreground = fieldColour(random_.between(1, targetColourCount));
    const int background = fieldColour(0);
    for (const int top : {1, 7}) {
        int left = 0;
        int right = 0;
        if (taskNo <= fixedTasks && taskNo < parameters_.firstRandomTask) {
            left = fixedChars[fixedCharNext_++ % fixedChars.size()];
            right = fixedChars[fixedCharNext_++ % fixedChars.size()];
        } else {
            left = random_.between(1, offered);
            right = random_.between(1, offered);
        }
        for (int r = top; r < top + rows / 2; ++r) {
            for (int c = 1; c <= columns; ++c) {
                const int chosen = c <= columns / 2 ? left : right;
                target_[r][c] = {static_cast<unsigned char>(parameters_.fieldChars[chosen - 1]), foreground,
                                 background};
                answer_[r][c] = {};
            }
        }
    }
    window_ = {};
    pickedChar_ = 0;
    pickedColour_ = 0;
}

bool Field::press(char key) {
    for (int i = 0; i < keyCount; ++i) {
        if (keys_[i] != key) continue;
        apply(static_cast<Command>(i));
        return true;
    }
    return false;
}

void Field::apply(Command command) {
    constexpr int half = columns / 2;
    constexpr int halfRows = rows / 2;
    const bool quarters = parameters_.has(Option::QuarterWindows);
    switch (command) {
        case Command::Window1:
        case Command::Window2:
        case Command::Window3:
        case Command::Window4: {
            const int n = static_cast<int>(command);
            if (quarters) {
                // A new quarter starts without a character, so that it flickers in the picked colour.
                pickedChar_ = 0;
                window_ = {.column = n % 2 == 0 ? 1 : half + 1,
                           .columnSpan = half - 1,
                           .row = n < 2 ? 1 : halfRows + 1,
                           .rowSpan = halfRows - 1};
            } else {
                // Halves: the first two keys choose the columns and the other two the rows, so two keys make a
                // quarter.
                pickedColour_ = 0;
                if (n < 2) {
                    window_.column = n == 0 ? 1 : half + 1;
                    window_.columnSpan = half - 1;
                } else {
                    window_.row = n == 2 ? 1 : halfRows + 1;
                    window_.rowSpan = halfRows - 1;
                }
            }
            break;
        }
        case Command::Character:
            pickedChar_ = (pickedChar_ + 1) % (static_cast<int>(parameters_.fieldChars.size()) + 1);
            break;
        case Command::Colour:
            pickedColour_ = (pickedColour_ + 1) % (targetColourCount + 1);
            break;
    }
}

Cell Field::candidate() {
    Cell next;
    next.code = pickedChar_ != 0 ? static_cast<unsigned char>(parameters_.fieldChars[pickedChar_ - 1])
                                 : base::toInt(random_.unit() * flickerCodes + lowestFlickerCode);
    if (pickedColour_ != 0) {
        next.foreground = fieldColour(pickedColour_);
        next.background = fieldColour(0);
    } else {
        next.foreground = fieldColour(random_.between(1, flickerColours) + targetColourCount);
        next.background = fieldColour(random_.between(1, flickerColours) + targetColourCount);
    }
    return next;
}

int Field::matches() const {
    int count = 0;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) count += answer_[r][c] == target_[r][c];
    }
    return count;
}

}  // namespace jumble::field
