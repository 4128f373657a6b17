#include "exercises/6tap/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/run/exercise_file.h"

namespace tap {

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session);
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.demoInterval = std::min(fields.number(), longestDemoInterval);
    parameters.taskTimeLimit = fields.number();
    fields.skipFields(1);
    parameters.listFile = fields.text();
    parameters.startOffset = base::toInt16(fields.number());
    parameters.lastLine = base::toInt16(fields.number());
    fields.skipFields(1);
    parameters.colourLine = base::toInt16(fields.number());
    return parameters;
}

}  // namespace tap
