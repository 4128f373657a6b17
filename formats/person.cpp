#include "formats/person.h"

#include <tuple>

#include "base/error.h"
#include "base/field_writer.h"
#include "base/file.h"
#include "base/path.h"
#include "base/scramble.h"
#include "formats/text_file.h"
#include "formats/vvor.h"

namespace formats {
namespace {

/// Lines of these files differ in code page and scrambling, so they are decoded one by one.
base::FieldReader openBytes(std::string_view path) {
    return base::FieldReader(base::readFile(path), std::string(path));
}

bool isPersonCodeCharacter(char32_t character) {
    return (character >= '@' && character <= 'Z') || base::isDigit(character) ||
           std::u32string_view(U"ÄÖÜß-$%&#").find(character) != std::u32string_view::npos;
}

void requireSafeCode(const std::string& code, std::string_view path) {
    if (!isSafePersonCode(code)) throw base::Error(base::ErrorCode::BadFileName, std::string(path));
}

/// The formats cannot escape a quote or a line end, which would cut the text and shift the fields behind it.
std::string oneLine(std::string_view text) {
    return base::replace(base::replace(base::replace(text, "\"", "'"), "\r", ""), "\n", " ");
}

std::string quotedBytes(std::string_view text, base::CodePage page) {
    return base::fieldText(base::encode(oneLine(text), page));
}

void readValues(base::FieldReader& reader, PersonData& person) {
    Tokens values(ReadCsvLine(reader), ",");
    for (int& value : person.values) value = values.integer();
}

std::string personBytes(const std::string& nameLine, const PersonData& person, base::CodePage page,
                        PersonLayout layout) {
    const std::string values = std::apply([](auto... each) { return base::fieldLine(each...); }, person.values);
    const std::string text = quotedBytes(person.text, page);
    if (layout == PersonLayout::ThreeLines) {
        return base::joinLines({nameLine, values, text + ',' + quotedBytes(person.code, page)});
    }
    return base::joinLines({nameLine, values, text}) + quotedBytes(person.code, base::ansiPage(page));
}

}  // namespace

bool isSafePersonCode(std::string_view code) {
    return base::isPlainName(code);
}

std::string sanitisedPersonCode(std::string_view code) {
    std::u32string characters = base::codePoints(code);
    for (char32_t& character : characters) {
        if (!isPersonCodeCharacter(character)) character = '_';
    }
    return base::toUtf8(characters);
}

PersonData ReadPDat(std::string_view path, base::CodePage page) {
    base::FieldReader reader = openBytes(path);
    PersonData person;
    person.name = base::decode(base::trim(reader.line()), page);
    readValues(reader, person);
    base::FieldReader thirdLine(reader.atEnd() ? "" : base::decode(reader.line(), page));
    if (!thirdLine.atEnd()) person.text = thirdLine.text();
    std::string code;
    if (!thirdLine.atEnd()) {
        code = thirdLine.text();
    } else if (!reader.atEnd()) {
        code = base::decode(reader.text(), base::ansiPage(page));
    }
    if (!code.empty()) person.code = code;
    requireSafeCode(person.code, path);
    return person;
}

void WritePDat(std::string_view path, const PersonData& person, base::CodePage page, PersonLayout layout) {
    base::writeFile(path, personBytes(base::encode(person.name, page), person, page, layout));
}

std::optional<PersonData> ReadPersonCodeFile(std::string_view codeFolder, std::string_view code, base::CodePage page) {
    PersonData person;
    person.code = sanitisedPersonCode(code);
    const std::string path = base::joinPath(codeFolder, person.code);
    if (!base::fileExists(path)) return std::nullopt;
    base::FieldReader reader = openBytes(path);
    person.name = base::decode(UnquoteOrTransform(base::trim(reader.line())), page);
    readValues(reader, person);
    person.text = base::decode(reader.text(), page);
    return person;
}

void writePersonCodeFile(std::string_view codeFolder, const PersonData& person, base::CodePage page) {
    const std::string path = base::joinPath(codeFolder, person.code);
    requireSafeCode(person.code, path);
    // A name in quotes would be taken for one that is not scrambled.
    const std::string name = base::DECOD(base::encode(oneLine(person.name), page));
    base::writeFile(path, personBytes(name, person, page, PersonLayout::ThreeLines));
}

std::array<int, 9> storeMedication(std::string_view codeFolder, const std::string& code, const Medication& medication,
                                   base::CodePage page) {
    const std::string path = base::joinPath(codeFolder, code);
    requireSafeCode(code, path);
    base::FieldReader reader = openBytes(path);
    const std::string nameLine = reader.line();
    PersonData person{{}, {}, medication.text, code};
    readValues(reader, person);
    person.medication() = medication.value;
    base::writeFile(path, personBytes(nameLine, person, page, PersonLayout::ThreeLines));
    return person.values;
}

std::optional<Medication> ReadMDat(std::string_view path, base::CodePage page) {
    base::FieldReader line(base::FieldReader::open(path, page).line() + ",\n");
    const std::string first = line.text();
    if (base::upper(first) == "C") return std::nullopt;
    return Medication{base::leadingInt(first), line.text()};
}

void writeMDat(std::string_view path, const std::optional<Medication>& medication, base::CodePage page) {
    base::writeLines(
        path, {medication ? base::fieldLine(medication->value, oneLine(medication->text)) : base::fieldLine("c")},
        page);
}

}  // namespace formats
