#include "exercises/6gallery/items.h"

#include <algorithm>

#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"
#include "runtime/run/texts.h"

namespace gallery {
namespace {

constexpr size_t maxItems = 81;

bool hasColourLine(Kind kind) {
    return kind == Kind::Blocks || kind == Kind::Orbits;
}

std::string itemPath(runtime::Session& session, const Parameters& parameters) {
    const std::string name = runtime::fnxfile(session, parameters.itemFile);
    if (name.find_first_of("\\/:") != name.npos) return name;
    const bool drawn = parameters.kind == Kind::Vectors || hasColourLine(parameters.kind);
    return drawn ? session.file(formats::Path::VectorPictures, name) : session.textFile(name);
}

Item parseItem(Kind kind, int number, const std::string& line) {
    if (kind == Kind::Blocks) return {number, runtime::TilePattern(line)};
    if (kind == Kind::Orbits) return {number, Orbit(line)};
    // The main program's picture lists put a path that holds a comma in quotes.
    if (kind == Kind::Bitmaps) return {number, Bitmap{base::FieldReader(line + '\n').text()}};
    return {number, Word{line}};
}

std::vector<Item> readItems(base::FieldReader& file, const Parameters& parameters) {
    const int step = parameters.orderFlags.has(OrderFlag::EverySecondItem) ? 2 : 1;
    std::vector<Item> items;
    file.skipLines(parameters.firstItem);
    for (int number = parameters.firstItem; !file.atEnd() && items.size() < maxItems; ++number) {
        const std::string line = file.line();
        if (runtime::isSectionLine(line, 1)) break;
        if ((number - parameters.firstItem) % step == 0) items.push_back(parseItem(parameters.kind, number, line));
        if (parameters.lastItem > 0 && number >= parameters.lastItem) break;
    }
    return items;
}

ItemList readList(base::FieldReader& file, const Parameters& parameters, bool withHeader) {
    ItemList list;
    if (withHeader) list.header = file.line();
    const bool inSequence = parameters.mode == Mode::RandomSequence || parameters.mode == Mode::Levels;
    list.blank = parameters.kind == Kind::Nothing || (parameters.kind == Kind::Words && !inSequence);
    list.items = list.blank ? std::vector<Item>(1) : readItems(file, parameters);
    return list;
}

ItemList loadVectorPictures(runtime::Session& session, const Parameters& parameters) {
    const std::string path = itemPath(session, parameters);
    vec::VecFile file = runtime::loadPictures(session, path, {parameters.firstItem, parameters.lastItem});
    file.objects.resize(std::min(file.objects.size(), maxItems));

    const runtime::Place place(session, session.whereabouts.place, path);
    ItemList list;
    list.header = file.header;
    for (vec::VecObject& object : file.objects) {
        // Empty screens would all look alike and yet be scored as different pictures. Each command ends with a comma;
        // counting them leaves the cutting into tokens to the few pictures that a run shows.
        runtime::require(object.picture.commands().find(',') != std::string_view::npos, "A picture is missing");
        list.items.push_back({object.number, std::move(object.picture)});
    }
    return list;
}

}  // namespace

ItemList readItemList(runtime::Session& session, const Parameters& parameters, base::FieldReader& exerciseFile) {
    if (parameters.kind == Kind::Vectors) return loadVectorPictures(session, parameters);
    if (parameters.itemFile.empty()) return readList(exerciseFile, parameters, hasColourLine(parameters.kind));

    const std::string path = itemPath(session, parameters);
    base::FieldReader file = runtime::openTextFile(session, path);
    const runtime::Place place(session, session.whereabouts.place, path);
    ItemList list = readList(file, parameters, true);
    list.path = path;
    return list;
}

}  // namespace gallery
