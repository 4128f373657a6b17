#include "exercises/6lore/lesson.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"
#include "runtime/run/texts.h"

namespace lore {
namespace {

constexpr int maxListEntries = 80;
constexpr int fieldCount = 5;

/// The list follows the parameters, unless they name a file for it.
std::vector<MarkingInstruction> readMarkingList(runtime::Session& session, const Parameters& parameters,
                                                base::FieldReader file) {
    if (const std::string path = session.textFile(parameters.rowStyles); !path.empty()) {
        file = runtime::openTextFile(session, path);
        file.skipLines(1);
    }
    std::vector<MarkingInstruction> list;
    for (const std::string& line : runtime::readSection(file)) list.push_back(MarkingInstruction::parse(line));
    runtime::require(!list.empty() && list.size() <= maxListEntries, "A marking list has 1 to 80 lines");
    return list;
}

/// Without a picture file, the item file stands in for it.
vec::VecFile loadPictures(runtime::Session& session, const Parameters& parameters) {
    const std::string path =
        parameters.pictureFile.empty()
            ? session.textFile(parameters.itemFile)
            : session.file(formats::Path::VectorPictures, runtime::fnxfile(session, parameters.pictureFile));
    const int thinTo = parameters.has(Option::ThinPictures) ? session.phase.taskCount : 0;
    return runtime::loadPictures(session, path, {parameters.firstPicture, parameters.lastPicture, thinTo});
}

/// Gives each item the line of the item file that has its picture's number. Returns the file's header.
std::string itemsin(runtime::Session& session, const std::string& name, std::vector<Item>& items) {
    const std::string path = session.textFile(runtime::fnxfile(session, name));
    base::FieldReader file = runtime::openTextFile(session, path, "form1:itemsin");
    std::string header = vec::readHeaderOptions(file.line(), file);
    int nextLine = 0;
    for (Item& item : items) {
        file.skipLines(item.number - nextLine);
        item.line = base::mid(file.line(), 1);
        nextLine = item.number + 1;
    }
    return header;
}

/// A header such as "2/l,Europe,Asia" lists them.
std::vector<std::string> extraTextsOf(const std::string& header) {
    std::vector<std::string> texts(maxListEntries + 1);
    if (!base::contains(header, "/l")) return texts;
    runtime::CommaList fields(header);
    const int count = fields.integer();
    for (int index = 1; index <= count; ++index) base::at(texts, index) = fields.text();
    return texts;
}

void setColours(runtime::Session& session, const Lesson& lesson, const std::string& pictureHeader) {
    const Parameters& parameters = lesson.parameters;
    if (parameters.paletteLineIndex == Parameters::paletteInPictureFile) {
        session.palette.useHeader(pictureHeader);
    } else {
        session.palette.useIndexes(lesson.texts.fromEnd(parameters.paletteLineIndex));
    }
    runtime::GetEdateiColors(session, lesson.texts.fromEnd(parameters.colourLineIndex));
}

}  // namespace

std::string Item::field(int index) const {
    std::vector<std::string> fields = base::split("," + line, ',');
    fields.resize(fieldCount);
    return base::at(fields, index);
}

std::string Item::itemText(const std::string& selector) const {
    if (selector != ".A") return field(base::toInt(base::val(selector)));
    // A hyphen before a break only joins the lines of a caption.
    const std::string joined = base::replace(base::replace(line, "-,", ""), "-|", "");
    return base::trim(base::replace(base::replace(joined, "|", " "), ",", " "));
}

Lesson readLesson(runtime::Session& session) {
    runtime::ExerciseFile file = runtime::openExerciseFile(session, {.capacity = 41});
    Lesson lesson{.parameters = readParameters(file.fields), .texts = std::move(file.texts)};
    lesson.rest = std::move(file.fields);
    return lesson;
}

void readMarking(runtime::Session& session, Lesson& lesson) {
    if (lesson.parameters.mode == Mode::Marking) {
        lesson.markingList = readMarkingList(session, lesson.parameters, std::move(*lesson.rest));
    }
    lesson.rest.reset();
}

void loadItems(runtime::Session& session, Lesson& lesson) {
    const Parameters& parameters = lesson.parameters;
    vec::VecFile pictures = loadPictures(session, parameters);
    for (vec::VecObject& object : pictures.objects) {
        lesson.items.push_back({std::move(object.picture), std::move(object.name), object.number});
    }
    runtime::require(!lesson.items.empty(), "No items");
    const bool ownItemFile = !parameters.pictureFile.empty() && !parameters.itemFile.empty();
    lesson.extraTexts =
        extraTextsOf(ownItemFile ? itemsin(session, parameters.itemFile, lesson.items) : pictures.header);
    lesson.evenScale = runtime::needsEvenScale(parameters.pictureFile);
    setColours(session, lesson, pictures.header);

    if (!parameters.has(Option::DemonstrationOnly)) {
        requirePlayable(parameters, session.phase.taskCount, lesson.itemCount());
    }
}

}  // namespace lore
