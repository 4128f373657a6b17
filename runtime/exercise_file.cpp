#include "runtime/exercise_file.h"

#include "base/text.h"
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
    const std::string where = "form1:GetEdateiColors";
    const Place place(session, where);
    if (session.palette.useRgbLine(line)) return;

    std::string heading(session.profile.errors.colourLineHeading);
    if (heading.empty()) heading = std::string(session.profile.logId) + "\r\n" + where;
    throw WordedError(heading + "\r\nFarbzeile in edatei falsch\r\n" + std::string(line) + ",", "", false);
}

}  // namespace runtime
