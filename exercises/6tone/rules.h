#pragma once

#include "base/random.h"

namespace tone {

/// The note of each task. The first task asks for row 2, and every later one for another row of 2 to the top than the
/// task before; row 1, the reference, is never asked for.
class RowPicker {
public:
    static constexpr int firstCurrent = 3;

    /// The row of the next task in a scale of `rows` rows.
    int next(int rows, base::Random& random);

private:
    int drawn_ = 2;
    int current_ = firstCurrent;
};

/// From 1 to n, as the single-precision draw of the runtime gives it.
int randomInt(int n, base::Random& random);

}  // namespace tone
