#include "exercises/6tone/rules.h"

namespace tone {

int randomInt(int n, base::Random& random) {
    return static_cast<int>(static_cast<float>(n) * static_cast<float>(random.unit())) + 1;
}

int RowPicker::next(int rows, base::Random& random) {
    // A scale of two rows would draw for ever here; the exercise file is refused before that.
    while (drawn_ == current_) drawn_ = randomInt(rows - 1, random) + 1;
    current_ = drawn_;
    return current_;
}

}  // namespace tone
