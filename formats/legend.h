#pragma once

#include <string>
#include <vector>

#include "formats/dbase.h"

// The legend of the exercises: for each a block of its names, its text file and the description that follows the
// "///" mark of that file. The main program and the service program write it, each in its own way.

namespace formats {

struct LegendStyle {
    /// The rule above and below each heading: 76 of it.
    std::string rule = "-";
    /// Also the numbers that no exercise has been given, as far as the tables reach.
    bool everyNumber = false;
    /// A mark in the last line of a file is followed by an empty line.
    bool lineAfterFinalMark = false;
};

struct LegendEntry {
    /// The names, the current language's first, then " file: " and the text file's name in capitals.
    std::string heading;
    std::string fileName;
};

/// The exercises' headings, sorted by their characters. `languageIndex` is the field of the current language in the
/// exercise table (1 for "D"); the names of fields 1 to 5 follow its own.
std::vector<LegendEntry> legendEntries(const DbfTable& names, const DbfTable& alternatives, int languageIndex,
                                       const LegendStyle& style);

/// What a text file's lines give the legend: the text of its first "///" line and all after it, where the text of a
/// later mark line stands for that line; a mark with no text gives no line.
std::vector<std::string> legendDescription(const std::vector<std::string>& fileLines, const LegendStyle& style);

/// A block: the rule, the heading, the rule and the description.
std::vector<std::string> legendBlock(const LegendEntry& entry, const std::vector<std::string>& description,
                                     const LegendStyle& style);

}  // namespace formats
