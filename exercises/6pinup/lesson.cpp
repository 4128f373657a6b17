#include "exercises/6pinup/lesson.h"

#include "base/text.h"
#include "runtime/errors.h"
#include "runtime/media_files.h"

namespace pinup {

void useColours(runtime::Palette& palette, const Parameters& parameters, const std::string& mapHeader) {
    if (parameters.colourLine != colourLineInMapHeader)
        return palette.useIndexes(parameters.texts.fromEnd(parameters.colourLine));

    palette.useHeader(mapHeader);
}

Lesson readLesson(runtime::Session& session) {
    Lesson lesson{.parameters = readParameters(session)};
    const Parameters& parameters = lesson.parameters;
    const int thinTo = parameters.has(Option::ThinPictures) ? session.phase.taskCount : 0;
    lesson.maps = runtime::loadPictures(
        session, session.file(formats::Path::VectorPictures, runtime::fnxfile(session, parameters.mapFile)),
        {.thinTo = thinTo});
    useColours(session.palette, parameters, lesson.maps.header);

    const std::string listPath = session.textFile(runtime::fnxfile(session, parameters.taskFile));
    base::FieldReader list = runtime::openTextFile(session, listPath, "form1:load");
    for (const std::string& line : readTaskLines(list)) {
        lesson.tasks.push_back(parseTask(line, parameters.tagCount, static_cast<int>(lesson.maps.objects.size())));
    }
    return lesson;
}

}  // namespace pinup
