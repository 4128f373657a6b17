#include "runtime/run/exercise_file.h"

#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "platform/message_box.h"
#include "runtime/run/errors.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"
#include "runtime/run/texts.h"

namespace runtime {

namespace {

std::vector<std::string> readFields(base::FieldReader& file, const TextBlockLayout& layout, int& lastIndex) {
    std::vector<std::string> texts(layout.capacity);
    for (int index = 0; index < layout.capacity; ++index) {
        std::string text = file.text();
        if (isSectionLine(text, 2)) {
            lastIndex = layout.firstIndex + index - 1;
            break;
        }
        texts[index] = layout.trimmed ? base::trim(text) : std::move(text);
    }
    return texts;
}

std::vector<std::string> readLines(base::FieldReader& file, const TextBlockLayout& layout, std::string_view path,
                                   int& lastIndex) {
    std::vector<std::string> texts;
    for (std::string line = file.line(); !isSectionLine(line, 2); line = file.line()) {
        const std::string text = base::replace(line, "\"", "");
        texts.push_back(layout.trimmed ? base::trim(text) : text);
    }
    const bool overlong = layout.capacity > 0 && std::ssize(texts) > layout.capacity;
    if (overlong && layout.overlong == Overlong::Refused) {
        throw badFile(std::string(path), base::format("the text block has more than %d lines", layout.capacity));
    }
    if (overlong) texts.resize(layout.capacity);
    const bool fromStart = layout.overlong == Overlong::CutAndCountedFromStart && std::ssize(texts) == layout.capacity;
    lastIndex = layout.firstIndex + (fromStart ? 0 : static_cast<int>(texts.size()) - 1);
    return texts;
}

}  // namespace

TextBlock::TextBlock(base::FieldReader& file, const TextBlockLayout& layout, std::string_view path)
    : firstIndex_(layout.firstIndex), lastIndex_(layout.lastIndexWhenFull), emptyOutside_(layout.byLine) {
    lweg(file, 2);
    file.skipFields(layout.skippedFields);
    texts_ = layout.byLine ? readLines(file, layout, path, lastIndex_) : readFields(file, layout, lastIndex_);
}

const std::string& TextBlock::text(long long index) const {
    static const std::string none;
    const long long place = index - firstIndex_;
    if (emptyOutside_ && (place < 0 || place >= std::ssize(texts_))) return none;
    return base::at(texts_, place);
}

ExerciseFile openExerciseFile(Session& session, const TextBlockLayout& layout) {
    const std::string path = session.textFile(session.commandLine.exerciseFile);
    switch (session.profile.errors.exerciseFile) {
        case ExerciseFileCheck::Checked:
            checkFile(session, path);
            break;
        case ExerciseFileCheck::OpenError:
            break;
        case ExerciseFileCheck::OpenErrorWithoutFile:
            if (!base::fileExists(path)) throw base::Error(base::ErrorCode::FileNotFound);
            break;
    }
    session.whereabouts.file = path;
    return openExerciseFile(path, session.codePage(), session.commandLine.alternativeNumber, layout);
}

ExerciseFile openExerciseFile(const std::string& path, base::CodePage codePage, int alternative,
                              const TextBlockLayout& layout) {
    base::FieldReader file = base::FieldReader::open(path, codePage);
    TextBlock texts(file, layout, path);
    if (layout.secondStarLine) lweg(file, 2);
    for (int passed = 1; passed < alternative; ++passed) lweg(file, 3);
    lweg(file, 1);
    return {std::move(texts), std::move(file)};
}

formats::Tokens parameterLine(ExerciseFile& file) {
    return formats::Tokens(file.fields.line(), ",");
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

int fntonumReporting(std::string_view text) {
    const formats::BitLiteral literal = formats::parseBitLiteral(text);
    for (int i = 0; i < literal.illegalDigits; ++i) platform::messageBox("illegal character in binary number", "error");
    return literal.present ? literal.value : base::leadingInt(text);
}

void GetEdateiColors(Session& session, std::string_view line) {
    GetEdateiColors(session, line, session.palette);
}

void GetEdateiColors(Session& session, std::string_view line, Palette& palette, std::string_view openFile) {
    const std::string where = "form1:GetEdateiColors";
    const Place place(session, where, openFile);
    if (palette.useRgbLine(line)) return;

    std::string heading(session.profile.errors.colourLineHeading);
    if (heading.empty()) heading = std::string(session.profile.logId) + "\r\n" + where;
    throw WordedError(heading + "\r\nFarbzeile in edatei falsch\r\n" + std::string(line) + ",", "",
                      formats::LogLineForm::MonthFirstJoined);
}

}  // namespace runtime
