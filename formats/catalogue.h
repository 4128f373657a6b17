#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/flags.h"
#include "formats/dbase.h"

/// The tables and lists that say which exercises and alternatives there are.
namespace formats {

inline constexpr int maxExercises = 64;
inline constexpr int alternativesPerExercise = 20;
inline constexpr int maxThemes = 20;
inline constexpr int maxThemeExercises = 20;

enum class AlternativeBit {
    /// The value history asks whether to show adaptive or fixed runs.
    Adaptive = 3,
    /// The level runs from 0 to the task count, not from 1 to 9.
    LevelPerTask = 4,
    NeedsMouse = 13,
    /// `program` is second choice unless the run mode allows it.
    ProgramRestricted = 14,
};

/// One way of running an exercise: a record of the table "AL5" + language. Texts keep their padding.
struct AlternativeRecord {
    /// The name's last character is the lock mark.
    static constexpr int nameWidth = 24;
    static constexpr int fileWidth = 5;
    static constexpr int programWidth = 12;

    std::string name;
    int taskCount = 0;
    int option = 0;
    int instructionSection = 0;
    int definitionRecord = 0;
    base::Flags<AlternativeBit> optionBits;
    /// 100 times the exercise number plus the alternative number.
    int code = 0;
    std::string olderProgram;
    std::string exerciseFile;
    std::string program;
    /// Where readDbfMemo finds the alternative's short description.
    int memoBlock = 0;

    bool empty() const { return name.empty() || name.front() == ' '; }
    int exercise() const { return code / 100; }
    int number() const { return code % 100; }
};

constexpr int alternativeRecordNumber(int exercise, int alternative) {
    return alternativesPerExercise * (exercise - 1) + alternative;
}

AlternativeRecord parseAlternative(const DbfRecord& record);
/// Empty when the table has no such record.
AlternativeRecord readAlternative(const DbfTable& table, int exercise, int alternative);
/// The bytes of a table in which each alternative stands at the place of its code.
std::string buildAlternativesTable(const std::vector<AlternativeRecord>& alternatives, base::CodePage page);

/// The trimmed names of exercises 1 to `count` in a field of "table.dbf"; element 0 is empty.
std::vector<std::string> readExerciseNames(const DbfTable& table, int field, int count = maxExercises);

/// A line of "TH.INF".
struct Theme {
    std::string title;
    std::vector<int> exercises;
};

/// Throws base::Error; InputPastEnd when a list of fewer than 20 themes lacks its closing line.
std::vector<Theme> readThemes(std::string_view path, base::CodePage page);
std::vector<std::string> themeLines(const std::vector<Theme>& themes);

}  // namespace formats
