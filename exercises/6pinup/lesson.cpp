#include "exercises/6pinup/lesson.h"

#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"

namespace pinup {

void useColours(runtime::Palette& palette, const Parameters& parameters, const std::string& mapHeader) {
    if (parameters.colourLine != colourLineInMapHeader)
        return palette.useIndexes(parameters.texts.fromEnd(parameters.colourLine));

    palette.useHeader(mapHeader);
}

Lesson readLesson(runtime::Session& session, Parameters read) {
    Lesson lesson{.parameters = std::move(read)};
    const Parameters& parameters = lesson.parameters;
    const int thinTo = parameters.has(Option::ThinPictures) ? session.phase.taskCount : 0;
    lesson.maps = runtime::loadPictures(
        session, session.file(formats::Path::VectorPictures, runtime::fnxfile(session, parameters.mapFile)),
        {.thinTo = thinTo});
    useColours(session.palette, parameters, lesson.maps.header);

    const std::string listPath = session.textFile(runtime::fnxfile(session, parameters.taskFile));
    // Not looked for first: a missing list is the error of opening it.
    const runtime::Place place(session, "form1:load", listPath);
    base::FieldReader list = base::FieldReader::open(listPath, session.codePage());
    for (const std::string& line : readTaskLines(list)) {
        lesson.tasks.push_back(parseTask(line, parameters.tagCount, static_cast<int>(lesson.maps.objects.size())));
    }
    return lesson;
}

}  // namespace pinup
