#include "exercises/6lore/parameters.h"

#include <algorithm>

#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"

namespace lore {
namespace {

constexpr int maxLabelRows = 26;

Mode modeOf(base::Flags<Option> options) {
    if (options.has(Option::Marking)) return Mode::Marking;
    if (!options.hasAll({Option::Click1, Option::Click2})) return Mode::Sorting;
    return options.has(Option::ClickPictures) ? Mode::ClickPicture : Mode::ClickLabel;
}

double pictureSize(double field) {
    return field == -1 ? 4 : field;
}

bool within(GridSize grid, GridSize smallest, GridSize largest) {
    return grid.columns >= smallest.columns && grid.columns <= largest.columns && grid.rows >= smallest.rows &&
           grid.rows <= largest.rows;
}

}  // namespace

GridSize Parameters::grid() const {
    if (mode == Mode::Sorting) return {.columns = rows, .rows = base::length(rowKinds)};
    return {columns, mode == Mode::ClickLabel ? std::min(rows, maxLabelRows) : rows};
}

int Parameters::cellCount() const {
    return mode == Mode::Sorting ? (grid().columns - 1) * (grid().rows - 1) : columns * rows;
}

Parameters readParameters(base::FieldReader& fields) {
    Parameters read;
    read.options = runtime::readOptions<Option>(fields);
    read.instructionIndex = fields.integer();
    read.demoSeconds = fields.number();
    read.columns = fields.integer();
    read.timeLimit = fields.number();
    read.autoPause = fields.number();
    read.refTime = fields.number();
    read.rows = fields.integer();
    read.rowKinds = fields.text();
    read.rowStyles = fields.text();
    read.pictureFile = base::trim(fields.text());
    read.itemFile = base::trim(fields.text());

    read.firstPicture = std::max(fields.integer(), 0);
    read.lastPicture = fields.integer();
    read.demoPictureSize = pictureSize(fields.number());
    read.taskPictureSize = pictureSize(fields.number());
    fields.skipFields(1);
    read.paletteLineIndex = fields.integer();
    read.colourLineIndex = fields.integer();

    read.mode = modeOf(read.options);
    return read;
}

void requirePlayable(const Parameters& parameters, int taskCount, int itemCount) {
    runtime::require(taskCount > 0, "No tasks");
    runtime::require(parameters.refTime != 0, "The reference time is 0");
    const GridSize grid = parameters.grid();
    if (parameters.mode == Mode::Sorting) {
        runtime::require(within(grid, {2, 2}, {5, 4}), "A sorting grid has 2 to 5 columns and 2 to 4 rows");
        runtime::require(itemCount >= grid.columns - 1, "Too few items for one row");
    } else {
        const GridSize largest{31, parameters.mode == Mode::Marking ? 29 : 31};
        runtime::require(within(grid, {1, 1}, largest) && parameters.rows <= 999, "The grid is empty or too large");
    }
}

}  // namespace lore
