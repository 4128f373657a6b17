#include "exercises/6atlas/lesson.h"

#include <utility>

#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"

namespace atlas {

const std::string& PlaceTable::label(int place) const {
    return placeLabel(labels, base::at(places, place).label);
}

void PlaceTable::shuffle(base::Random& random) {
    const int last = lastIndex();
    if (last < 0) return;
    for (int i = 0; i <= last; ++i) {
        const int j = random.below(last + 1);
        std::swap(places[i], places[j]);
        std::swap(numbers[i], numbers[j]);
        if (hasPictures()) std::swap(pictures[i], pictures[j]);
    }
}

Parameters readLessonParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 41});
    return readParameters(std::move(texts), fields);
}

void prepareMap(runtime::Session& session, Lesson& lesson) {
    // The map is always loaded whole: thinning is for the places.
    lesson.map = runtime::loadPictures(session, session.file(formats::Path::VectorPictures, lesson.mapFile));
    lesson.header = parseMapHeader(lesson.map.header);
}

void selectPalette(runtime::Session& session, const Lesson& lesson) {
    runtime::Palette& palette = session.palette;
    const Parameters& parameters = lesson.parameters;
    if (parameters.paletteSelector != paletteFromMap) {
        return palette.useIndexes(parameters.texts.fromEnd(parameters.paletteSelector));
    }
    palette.useHeader(lesson.map.header);
}

PlaceTable loadPlaces(runtime::Session& session, const Lesson& lesson) {
    const Parameters& parameters = lesson.parameters;
    const vec::Selection selection{.first = parameters.pictureFrom,
                                   .last = parameters.pictureTo,
                                   .thinTo = parameters.has(Option::ThinPlaces) ? session.commandLine.taskCount : 0};
    PlaceTable table;
    std::string header;
    std::vector<std::string> lines;
    if (!parameters.placePictureFile.empty()) {
        vec::VecFile pictures = runtime::loadPictures(
            session, session.file(formats::Path::VectorPictures, parameters.placePictureFile), selection);
        header = pictures.header;
        for (vec::VecObject& object : pictures.objects) {
            table.numbers.push_back(object.number);
            table.pictures.push_back(std::move(object.picture));
        }
        if (!lesson.listFile.empty()) {
            // The list has a line for each picture of the file; those of the pictures left out are skipped.
            base::FieldReader list = runtime::openTextFile(session, session.textFile(lesson.listFile), "form1:load");
            const std::string first = list.line();
            header = vec::readHeaderOptions(first, list);
            int lineNumber = -1;
            std::string line;
            for (const int number : table.numbers) {
                while (lineNumber < number) {
                    runtime::require(!list.atEnd(), "the place list has a line for each place picture");
                    line = list.line();
                    ++lineNumber;
                }
                lines.push_back(base::mid(line, 1));
            }
        }
    } else if (!lesson.listFile.empty()) {
        vec::VecFile list = runtime::loadPictures(session, session.textFile(lesson.listFile), selection);
        header = list.header;
        for (const vec::VecObject& object : list.objects) {
            table.numbers.push_back(object.number);
            lines.push_back(object.name);
        }
    }
    table.labels = parseLabelList(header);
    for (const std::string& line : lines) {
        Place place = parsePlaceLine(line);
        // A label number outside the list is a fault of the list, found here rather than when the label is shown.
        if (!table.labels.empty()) placeLabel(table.labels, place.label);
        table.places.push_back(std::move(place));
    }
    runtime::require(!table.places.empty(), "the map has at least one place");
    return table;
}

}  // namespace atlas
