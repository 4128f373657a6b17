#include "formats/legend.h"

#include <algorithm>

#include "base/text.h"
#include "formats/catalogue.h"

namespace formats {

std::vector<LegendEntry> legendEntries(const DbfTable& names, const DbfTable& alternatives, int languageIndex,
                                       const LegendStyle& style) {
    constexpr int languagesListed = 5;
    std::vector<LegendEntry> entries;
    for (int exercise = 1; exercise <= maxExercises; ++exercise) {
        // A number beyond the exercise table has no names at all, not those of another exercise.
        if (exercise > names.recordCount()) break;
        const DbfRecord record = names.record(exercise);
        std::string heading = record.trimmed(languageIndex);
        for (int field = 1; field <= languagesListed; ++field) {
            if (field != languageIndex) heading += ' ' + record.trimmed(field);
        }
        const std::string file = base::upper(base::trim(readAlternative(alternatives, exercise, 1).exerciseFile));
        // A number that no exercise has been given yet has nothing to list.
        if (!style.everyNumber && IsBlankText(heading + file)) continue;
        entries.push_back({heading + " file: " + file, file});
    }
    std::ranges::stable_sort(entries, {}, &LegendEntry::heading);
    return entries;
}

std::vector<std::string> legendDescription(const std::vector<std::string>& fileLines, const LegendStyle& style) {
    std::vector<std::string> text;
    bool begun = false;
    for (size_t i = 0; i < fileLines.size(); ++i) {
        const std::string& line = fileLines[i];
        const bool marked = line.starts_with("///");
        begun |= marked;
        if (!begun) continue;
        const std::string kept = marked ? base::trim(base::mid(line, 4)) : line;
        if (!(marked && kept.empty())) text.push_back(kept);
        if (marked && i + 1 == fileLines.size() && style.lineAfterFinalMark) text.emplace_back();
    }
    return text;
}

std::vector<std::string> legendBlock(const LegendEntry& entry, const std::vector<std::string>& description,
                                     const LegendStyle& style) {
    const std::string rule = base::repeat(style.rule, 76);
    std::vector<std::string> lines{rule, entry.heading, rule};
    lines.insert(lines.end(), description.begin(), description.end());
    return lines;
}

}  // namespace formats
