#include "exercises/6spatial/lesson.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"

namespace spatial {
namespace {

constexpr double longestAutoContinue = 65;

std::vector<Solid> readScene(runtime::Session& session, const Parameters& parameters) {
    const std::string path = session.file(formats::Path::VectorPictures, parameters.sceneName + "v");
    const runtime::Place place(session, session.profile.errors.form.load, path);
    base::FieldReader file = runtime::openTextFile(session, path, "module1:fnobjects");
    const auto colours = parameters.has(Option::IgnoreSolidColours) ? SolidColours::Ignored : SolidColours::Own;
    return fnobjects(file, parameters.sceneRange, colours, session.random);
}

/// Only the places that the tasks will use are drawn for.
void shuffle(std::vector<Solid>& solids, int taskCount, base::Random& random) {
    const int count = static_cast<int>(solids.size());
    for (int place = 0; place < std::min(taskCount, count); ++place) {
        std::swap(solids[place], solids[random.below(count)]);
    }
}

}  // namespace

Lesson readLesson(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 25});
    Parameters parameters{.texts = std::move(texts),
                          .options = runtime::readOptions<Option>(fields),
                          .memoriseSeconds = fields.number(),
                          .retentionSeconds = fields.number(),
                          .answerSeconds = fields.number(),
                          .autoContinueSeconds = std::min(fields.number(), longestAutoContinue)};
    if (parameters.has(Option::Choice)) parameters.options.set(Option::Memorise);
    fields.skipFields(1);
    parameters.sceneName = fields.text();
    parameters.sceneRange = {base::toInt16(fields.number()), base::toInt16(fields.number())};
    parameters.colourLine = base::toInt16(fields.number());
    runtime::require(session.commandLine.taskCount > 0, "there are no tasks");
    return {std::move(parameters), {}};
}

void loadSolids(runtime::Session& session, Lesson& lesson) {
    lesson.solids = readScene(session, lesson.parameters);
    if (lesson.parameters.has(Option::Shuffle)) shuffle(lesson.solids, session.commandLine.taskCount, session.random);
}

void useColours(runtime::Session& session, const Lesson& lesson) {
    const Parameters& parameters = lesson.parameters;
    session.palette.useIndexes(parameters.texts.fromEnd(parameters.colourLine));
}

}  // namespace spatial
