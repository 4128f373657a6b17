#include "exercises/6pinup/lesson.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/errors.h"
#include "runtime/media_files.h"

namespace pinup {

void useColours(runtime::Palette& palette, const Parameters& parameters, const std::string& mapHeader) {
    if (parameters.colourLine != colourLineInMapHeader)
        return palette.useIndexes(parameters.texts.fromEnd(parameters.colourLine));

    base::FieldReader fields(mapHeader + ",");
    const std::string first = fields.text();
    const size_t mark = first.find("/p");
    const int redefined = mark == std::string::npos ? 0 : base::toInt16(base::val(first.substr(mark + 2)));
    for (int entry = 0; entry < redefined; ++entry) {
        const int index = fields.integer();
        int parts[3];
        for (int& part : parts) {
            part = fields.integer();
            runtime::require(part >= 0 && part <= 63, "a colour of the map file's header goes from 0 to 63");
        }
        palette.tableEntry(index) = platform::Colour(parts[0] * 4, parts[1] * 4, parts[2] * 4);
    }
    std::string indexes;
    while (!fields.atEnd()) indexes += fields.text() + ",";
    palette.useIndexes(indexes);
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
