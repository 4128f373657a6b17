#include "exercises/6pinup/parameters.h"

#include "base/number.h"
#include "exercises/6pinup/task_list.h"
#include "platform/message_box.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/results.h"

namespace pinup {

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 41});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.tagCount = base::toInt16(base::val(fields.text()));
    fields.skipFields(3);
    parameters.demoLimit = fields.number();
    parameters.secondsPerPoint = fields.number();
    parameters.tolerance = fields.number();
    parameters.mapFile = fields.text();
    fields.skipFields(1);
    parameters.taskFile = fields.text();
    fields.skipFields(2);
    parameters.colourLine = base::toInt16(fields.number());

    return parameters;
}

void checkParameters(const Parameters& parameters) {
    if (!parameters.has(Option::PlaceNames)) {
        // An alternative of another program is no fault of a file: the box alone says so.
        throw runtime::boxOnly("Programm nur für Alternativen DRAG", "6pinup");
    }
    runtime::require(parameters.tagCount >= 1 && parameters.tagCount <= maxTags, "a task has from 1 to 8 name tags");
    // Each point would be worth infinitely many.
    runtime::require(parameters.secondsPerPoint != 0, "the seconds that cost a point must not be 0");
    // Below a pixel the hit square is empty, and no name could be laid on its point.
    runtime::require(base::toInt(parameters.tolerance) >= 1, "the size of the points must be at least 1");
}

}  // namespace pinup
