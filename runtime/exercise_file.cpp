#include "runtime/exercise_file.h"

#include "base/text.h"
#include "formats/gxx.h"
#include "runtime/errors.h"
#include "runtime/texts.h"

namespace runtime {

TextBlock::TextBlock(base::FieldReader& file, const TextBlockLayout& layout) : texts_(layout.capacity) {
    lweg(file, 2);
    file.skipFields(layout.skippedFields);
    for (int index = 0; index < layout.capacity; ++index) {
        std::string text = file.text();
        if (isSectionLine(text, 2)) {
            lastIndex_ = index - 1;
            return;
        }
        texts_[index] = std::move(text);
    }
}

ExerciseFile openExerciseFile(Session& session, const TextBlockLayout& layout) {
    const std::string path = session.textFile(session.commandLine.exerciseFile);
    base::FieldReader file = openTextFile(session, path);
    session.whereabouts.file = path;
    TextBlock texts(file, layout);
    for (int alternative = 1; alternative < session.commandLine.alternativeNumber; ++alternative) lweg(file, 3);
    lweg(file, 1);
    return {std::move(texts), std::move(file)};
}

base::FieldReader openTextFile(const Session& session, std::string_view path, std::string_view place) {
    checkFile(session, path, place);
    return base::FieldReader::open(path, session.codePage());
}

void lweg(base::FieldReader& file, int stars) {
    while (!isSectionLine(file.line(), stars)) {
    }
}

std::vector<std::string> readSection(base::FieldReader& file) {
    std::vector<std::string> lines;
    while (!file.atEnd()) {
        std::string line = file.line();
        if (isSectionLine(line, 1)) break;
        lines.push_back(std::move(line));
    }
    return lines;
}

void GetEdateiColors(Session& session, std::string_view line) {
    const ErrorStyle& style = session.profile.errors;
    const Place place(session, style.colourLine);
    if (session.palette.useRgbLine(line)) return;

    std::string heading(style.colourLineHeading);
    if (heading.empty()) heading = std::string(session.profile.logId) + "\r\n" + std::string(style.colourLine);
    throw WordedError(heading + "\r\nFarbzeile in edatei falsch\r\n" + std::string(line) + ",", "", false);
}

std::string fnxfile(Session& session, std::string_view name) {
    constexpr std::string_view placeholder = "_X.";
    const std::string plain = base::upper(base::trim(name));
    if (!base::contains(plain, placeholder)) return plain;

    const std::string path = session.exchangeFile(formats::gxxFileName);
    checkFile(session, path, session.profile.errors.pictureSet);
    const std::string code =
        formats::readGXX(path, formats::CodeList::PictureSets).chosen(formats::CodeList::PictureSets);
    return base::replace(plain, placeholder, "_" + code + ".");
}

vec::VecFile loadPictures(Session& session, std::string_view path, const vec::Selection& selection) {
    checkFile(session, path, session.profile.errors.pictureFile);
    const Place place(session, session.whereabouts.place, path);
    return vec::fngrafin(path, session.random, selection, session.profile.loader, session.codePage());
}

bool needsEvenScale(std::string_view pictureFile) {
    return base::upper(pictureFile).starts_with("TRAF");
}

}  // namespace runtime
