#include "exercises/6addup/parameters.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"

namespace addup {

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 41});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.rowCount = base::toInt16(fields.number());
    parameters.rangeMin = base::toInt16(fields.number());
    parameters.rangeMax = base::toInt16(fields.number());
    parameters.labelText = base::toInt16(fields.number());
    parameters.demoLimit = fields.number();
    fields.skipFields(1);
    parameters.secondsPerPoint = fields.number();
    parameters.pictureFile = base::trim(fields.text());
    fields.skipFields(2);
    parameters.colourLine = base::toInt16(fields.number());

    // Each would otherwise fail later, with nothing on record.
    runtime::require(parameters.rowCount >= 1 && parameters.rowCount <= mostRows, "a task has from 1 to 4 rows");
    runtime::require(parameters.secondsPerPoint != 0, "the seconds that cost a point must not be 0");
    runtime::require(parameters.labelText >= 0 && parameters.labelText <= parameters.texts.lastIndex(),
                     "the text of the instruction line is not among the texts");
    runtime::require(!parameters.drawsObjects() || parameters.objectKindBits() != 0,
                     "no object kind is enabled (bits 0 to 8)");
    return parameters;
}

}  // namespace addup
