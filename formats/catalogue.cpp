#include "formats/catalogue.h"

#include <limits>

#include "base/field_reader.h"
#include "base/number.h"
#include "base/text.h"
#include "formats/text_file.h"

namespace formats {
namespace {

enum Field { Name = 1, Tasks, Option, Section, Definition, Bits, Code, OlderProgram, File, Program, Memo = 15 };

constexpr int optionBitCount = 16;
constexpr std::string_view themesEnd = "***";

/// A decimal number, or binary digits after a "b".
int parseBits(const std::string& text) {
    const BitLiteral literal = parseBitLiteral(text);
    return literal.present ? literal.value : base::leadingInt(text);
}

std::string bitsText(int bits) {
    std::string text = "b";
    for (int bit = optionBitCount - 1; bit >= 0; --bit) text += base::isBitSet(bits, bit) ? '1' : '0';
    return text;
}

Theme parseTheme(const std::string& line) {
    std::vector<std::string> fields = base::split(base::replace(line, "\"", ","), ',');
    std::erase_if(fields, IsBlankText);
    Theme theme{fields.empty() ? "" : base::trim(fields.front())};
    for (std::size_t i = 1; i < fields.size() && std::ssize(theme.exercises) < maxThemeExercises; ++i) {
        theme.exercises.push_back(base::leadingInt(fields[i]));
    }
    return theme;
}

}  // namespace

AlternativeRecord parseAlternative(const DbfRecord& record) {
    return {.name = record.field(Name),
            .taskCount = record.integer(Tasks),
            .option = record.integer(Option),
            .instructionSection = record.integer(Section),
            .definitionRecord = record.integer(Definition),
            .optionBits = base::Flags<AlternativeBit>(parseBits(record.trimmed(Bits))),
            .code = record.integer(Code),
            .olderProgram = record.field(OlderProgram),
            .exerciseFile = record.field(File),
            .program = record.field(Program),
            .memoBlock = record.integer(Memo)};
}

AlternativeRecord readAlternative(const DbfTable& table, int exercise, int alternative) {
    if (alternative < 1 || alternative > alternativesPerExercise) return {};
    // A number from a damaged file may lie beyond what a record number can count.
    const long long record = alternativesPerExercise * (exercise - 1LL) + alternative;
    if (record < std::numeric_limits<int>::min() || record > std::numeric_limits<int>::max()) return {};
    return parseAlternative(table.record(static_cast<int>(record)));
}

std::string buildAlternativesTable(const std::vector<AlternativeRecord>& alternatives, base::CodePage page) {
    std::vector<DbfField> fields{{"NAME", 'C', AlternativeRecord::nameWidth},
                                 {"TASKS", 'N', 3},
                                 {"OPTION", 'N', 2},
                                 {"SECTION", 'N', 2},
                                 {"MEASURE", 'N', 2},
                                 {"BITS", 'C', 1 + optionBitCount},
                                 {"CODE", 'N', 4},
                                 {"OLDPROGRAM", 'C', AlternativeRecord::programWidth},
                                 {"FILE", 'C', AlternativeRecord::fileWidth},
                                 {"PROGRAM", 'C', AlternativeRecord::programWidth}};
    for (int spare = Program + 1; spare < Memo; ++spare) fields.push_back({base::format("SPARE%d", spare), 'C', 1});
    fields.push_back({"MEMO", 'M', 10});

    std::vector<std::vector<std::string>> rows(maxExercises * alternativesPerExercise);
    for (const AlternativeRecord& one : alternatives) {
        using std::to_string;
        auto& row = rows.at(alternativeRecordNumber(one.exercise(), one.number()) - 1);
        row = {one.name,
               to_string(one.taskCount),
               to_string(one.option),
               to_string(one.instructionSection),
               to_string(one.definitionRecord),
               bitsText(one.optionBits.word()),
               to_string(one.code),
               one.olderProgram,
               one.exerciseFile,
               one.program};
        row.resize(Memo);
        row.back() = to_string(one.memoBlock);
    }
    return buildDbfTable(fields, rows, page);
}

std::vector<std::string> readExerciseNames(const DbfTable& table, int field, int count) {
    std::vector<std::string> names(1);
    for (int exercise = 1; exercise <= count; ++exercise) names.push_back(table.record(exercise).trimmed(field));
    return names;
}

std::vector<Theme> readThemes(std::string_view path, base::CodePage page) {
    auto reader = base::FieldReader::open(path, page);
    std::vector<Theme> themes;
    while (std::ssize(themes) < maxThemes) {
        const std::string line = base::trim(reader.line());
        if (line.starts_with(themesEnd)) break;
        themes.push_back(parseTheme(line));
    }
    return themes;
}

std::vector<std::string> themeLines(const std::vector<Theme>& themes) {
    std::vector<std::string> lines;
    for (const Theme& theme : themes) {
        lines.push_back('"' + theme.title + '"');
        for (const int exercise : theme.exercises) lines.back() += ',' + std::to_string(exercise);
    }
    lines.emplace_back(themesEnd);
    return lines;
}

}  // namespace formats
