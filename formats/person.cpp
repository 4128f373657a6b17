#include "formats/person.h"

#include <algorithm>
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

void readValues(std::string_view line, PersonData& person) {
    Tokens values(line, ",");
    for (int& value : person.values) value = values.integer();
}

/// The three lines that make a person's code file; whatever follows them is not read.
struct CodeFileLines {
    /// As it stands, for a writer that keeps it.
    std::string name;
    std::string values;
    std::string text;
};

[[noreturn]] void damaged(std::string_view path) {
    throw base::Error(base::ErrorCode::InvalidFileFormat, std::string(path));
}

[[noreturn]] void cut(std::string_view path) {
    throw base::Error(base::ErrorCode::InputPastEnd, std::string(path));
}

/// A scrambled name holds no quote, a plain one stands between two.
bool isNameLine(std::string_view line) {
    const size_t quote = line.find('"');
    if (quote == line.npos) return true;
    return quote == 0 && line.size() >= 2 && line.find('"', 1) == line.size() - 1;
}

/// Whole numbers separated by commas; a field left empty counts as 0, but a line without any number is no person's.
bool isValueLine(std::string_view line) {
    bool anyNumber = false;
    for (const std::string& field : base::split(line, ',')) {
        const std::string trimmed = base::trim(field, " \t");
        // The line reader marks an empty field with a pair of quotes.
        if (trimmed.empty() || trimmed == "\"\"") continue;
        std::string_view number = trimmed;
        if (number.front() == '-' || number.front() == '+') number.remove_prefix(1);
        if (number.empty() || !std::ranges::all_of(number, [](char c) { return base::isDigit(c); })) return false;
        anyNumber = true;
    }
    return anyNumber;
}

/// `"text"`, or `"text","code"` as the intake writes it. A quote still open where the file ends is a cut, not a fault.
void checkTextLine(std::string_view line, bool lastLine, std::string_view path, base::CodePage page) {
    const auto closedField = [&](std::string_view rest) {
        if (!rest.starts_with('"')) damaged(path);
        const size_t close = rest.find('"', 1);
        if (close == rest.npos) lastLine ? cut(path) : damaged(path);
        return close;
    };
    const std::string trimmed = base::trim(line, " \t");
    const size_t textEnd = closedField(trimmed);
    std::string rest = base::trim(std::string_view(trimmed).substr(textEnd + 1), " \t");
    if (rest.empty()) return;
    if (rest.front() != ',') damaged(path);
    rest = base::trim(std::string_view(rest).substr(1), " \t");
    if (rest.empty()) lastLine ? cut(path) : damaged(path);
    const size_t codeEnd = closedField(rest);
    if (!base::trim(std::string_view(rest).substr(codeEnd + 1), " \t").empty()) damaged(path);
    if (!isSafePersonCode(base::decode(rest.substr(1, codeEnd - 1), page))) damaged(path);
}

/// Throws InputPastEnd for a file that ends before its third line is whole, and InvalidFileFormat for one whose lines
/// are not a person's: such a file must never become the person under whose code results are stored.
CodeFileLines readCodeFileLines(std::string_view path, base::CodePage page) {
    base::FieldReader reader = openBytes(path);
    CodeFileLines lines;
    lines.name = reader.line();
    if (!isNameLine(base::trim(lines.name))) damaged(path);
    lines.values = ReadCsvLine(reader);
    if (!isValueLine(lines.values)) damaged(path);
    lines.text = reader.line();
    checkTextLine(lines.text, reader.atEnd(), path, page);
    return lines;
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
    readValues(ReadCsvLine(reader), person);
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
    const CodeFileLines lines = readCodeFileLines(path, page);
    person.name = base::decode(UnquoteOrTransform(base::trim(lines.name)), page);
    readValues(lines.values, person);
    person.text = base::decode(base::FieldReader(lines.text).text(), page);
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
    // A damaged file is left as it is: rewritten, it would pass for a person's.
    const CodeFileLines lines = readCodeFileLines(path, page);
    PersonData person{{}, {}, medication.text, code};
    readValues(lines.values, person);
    person.medication() = medication.value;
    base::writeFile(path, personBytes(lines.name, person, page, PersonLayout::ThreeLines));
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
