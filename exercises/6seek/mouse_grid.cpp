#include "exercises/6seek/mouse_grid.h"

#include "base/number.h"
#include "runtime/run/require.h"

namespace seek {

MouseGridParameters readMouseGridParameters(runtime::Session& session, const Common& common,
                                            base::FieldReader& fields) {
    MouseGridParameters parameters;
    parameters.penaltySeconds = base::toInt16(fields.number());
    parameters.columns = base::toInt16(fields.number());
    parameters.rows = base::toInt16(fields.number());
    parameters.limitSeconds = fields.number();
    parameters.feedbackSeconds = fields.number();
    const int paletteLineOffset = base::toInt16(fields.number());
    const std::vector<std::string> lines = readTextLines(fields);
    // One cell could never be named twice in a row.
    runtime::require(parameters.columns >= 1 && parameters.rows >= 1 && parameters.columns * parameters.rows >= 2,
                     "the grid needs at least two cells");
    runtime::require(static_cast<int>(lines.size()) >= parameters.columns + parameters.rows + 4,
                     "the grid needs a label for each column and row and four side texts");
    const auto from = [&](int first, int count) {
        return std::vector<std::string>(lines.begin() + first, lines.begin() + first + count);
    };
    parameters.columnLabels = from(0, parameters.columns);
    parameters.rowLabels = from(parameters.columns, parameters.rows);
    parameters.sideTexts = from(parameters.columns + parameters.rows, 4);
    usePalette(session, common, paletteLineOffset);
    return parameters;
}

}  // namespace seek
