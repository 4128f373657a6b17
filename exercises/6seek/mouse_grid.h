#pragma once

#include <string>
#include <vector>

#include "exercises/6seek/parameters.h"

namespace seek {

/// One alternative of the mouse grid. Its line holds the option word (bit 7 set), the seconds that a wrong answer
/// costs, the columns and rows of the grid, the seconds of the time limit (0: none) and of the feedback (0: until the
/// client goes on) and the colour list's place from the end of the texts. Then come the labels of the columns, of the
/// rows, and the texts left and right of the first and of the last row, one a line.
struct MouseGridParameters {
    int penaltySeconds = 0;
    int columns = 0;
    int rows = 0;
    double limitSeconds = 0;
    double feedbackSeconds = 0;
    std::vector<std::string> columnLabels;
    std::vector<std::string> rowLabels;
    /// Left and right of the first row, left and right of the last.
    std::vector<std::string> sideTexts;
};

/// From 1; 0 before the first task.
struct Cell {
    int column = 0;
    int row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

MouseGridParameters readMouseGridParameters(runtime::Session& session, const Common& common, base::FieldReader& fields);

}  // namespace seek
