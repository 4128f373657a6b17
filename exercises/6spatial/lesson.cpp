#include "exercises/6spatial/lesson.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/errors.h"
#include "runtime/exercise_file.h"
#include "runtime/profile.h"

namespace spatial {
namespace {

constexpr double longestAutoContinue = 65;

std::vector<Solid> readScene(runtime::Session& session, const Parameters& parameters, const std::string& name,
                             SceneRange range) {
    const std::string path = session.file(formats::Path::VectorPictures, name + "v");
    const runtime::Place place(session, session.profile.errors.form.load, path);
    base::FieldReader file = runtime::openTextFile(session, path, "module1:fnobjects");
    const auto colours = parameters.has(Option::IgnoreSolidColours) ? SolidColours::Ignored : SolidColours::Own;
    return fnobjects(file, range, colours, session.random);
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
    const std::string sceneName = fields.text();
    const SceneRange range{base::toInt16(fields.number()), base::toInt16(fields.number())};
    session.palette.useIndexes(parameters.texts.fromEnd(base::toInt16(fields.number())));

    const int taskCount = session.commandLine.taskCount;
    runtime::require(taskCount > 0, "there are no tasks");
    std::vector<Solid> solids = readScene(session, parameters, sceneName, range);
    if (parameters.has(Option::Shuffle)) shuffle(solids, taskCount, session.random);
    return {std::move(parameters), std::move(solids)};
}

}  // namespace spatial
