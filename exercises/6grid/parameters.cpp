#include "exercises/6grid/parameters.h"

#include "base/text.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"
#include "runtime/run/session.h"

namespace grid {

Parameters readParameters(base::FieldReader& fields) {
    Parameters read;
    read.options = runtime::readOptions<Option>(fields);
    read.grid.rows = fields.integer();
    read.grid.columns = fields.integer();
    read.minTargetShare = fields.number();
    read.maxTargetShare = fields.number();
    read.errorPenalty = fields.number();
    fields.skipFields(1);
    read.instructionText = fields.integer();
    read.colourLineOffset = fields.integer();
    read.targets = fields.text();
    read.others = fields.text();

    runtime::require(read.grid.rows >= 1 && read.grid.columns >= 1 && read.cellCount() <= maxCells,
                     "A grid has 1 to 280 cells");
    // A share above 1 would ask for more target cells than the grid has.
    runtime::require(read.minTargetShare >= 0 && read.minTargetShare <= read.maxTargetShare && read.maxTargetShare <= 1,
                     "The smaller share of target cells comes first and both lie within 0 to 1");
    // Stroke-font cells keep their size.
    runtime::require(!read.has(Option::StrokeFont) || (read.grid.columns <= 21 && read.grid.rows <= 12),
                     "A grid of the stroke font has at most 21 columns and 12 rows");
    runtime::require(!read.targets.empty() && !read.others.empty(), "No characters to mark or none to fill with");
    return read;
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 40, .firstIndex = 1});
    Parameters parameters = readParameters(fields);
    parameters.texts = std::move(texts);
    // The colour line is applied once the file is closed, the option word read: a bad index names no file, and a
    // cancel record then holds the option word as read.
    runtime::noteModeWord(session, parameters.options.word());
    const runtime::Place place(session, session.whereabouts.place);
    session.palette.useIndexes(parameters.texts.fromEnd(parameters.colourLineOffset));
    return parameters;
}

int textNumber(const Parameters& parameters, Text text) {
    const int number = static_cast<int>(text);
    return parameters.has(Option::OtherTexts) && number <= 4 ? number + 15 : number;
}

}  // namespace grid
