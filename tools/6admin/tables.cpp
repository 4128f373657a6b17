#include "tools/6admin/tables.h"

#include <algorithm>
#include <map>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/value_history.h"

namespace admin {
namespace {

// Fields of a results table record.
constexpr int codeField = 11;
constexpr int dateField = 12;
constexpr int timeField = 13;
constexpr int valueField = 19;
/// Holds the sentinel when the run's level did not adapt.
constexpr int adaptedField = 27;
constexpr int notAdapted = -999;

/// Field 10 of an alternative: the older program's name.
constexpr int olderProgramField = 10;

bool isOldValueFile(const std::string& name) {
    // Counted in letters, so that a digit and one letter outside ASCII is two characters like any other.
    const std::u32string letters = base::codePoints(name);
    if (letters.empty() || letters.size() > 2) return false;
    const char32_t first = letters.front();
    return (first >= U'1' && first <= U'6') || (letters.size() == 1 && first >= U'7' && first <= U'9');
}

/// The copy that is tidied, ".<name>.tidying" beside the table. Where the drive would not take a name or a path that
/// long, the table's name in it is shortened at a letter's boundary: every table whose own name and path the drive
/// takes can be tidied.
std::string scratchPathOf(const std::string& hostPath) {
    constexpr std::string_view before = ".";
    constexpr std::string_view after = ".tidying";
    const std::string folder = base::folderOf(hostPath);
    const base::NameLimits limits = base::nameLimits(folder);
    const std::size_t added = before.size() + after.size();
    const std::size_t room = std::min(limits.name > added ? limits.name - added : 0,
                                      limits.path > folder.size() + added ? limits.path - folder.size() - added : 0);
    return folder + std::string(before) + std::string(base::cutBetweenLetters(base::fileNameOf(hostPath), room)) +
           std::string(after);
}

}  // namespace

std::vector<std::string> oldValueFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& name : base::listFiles(folder)) {
        if (isOldValueFile(name)) names.push_back(name);
    }
    return names;
}

std::string dayFirstDate(const std::string& yearFirst) {
    return base::mid(yearFirst, 6, 2) + "." + base::mid(yearFirst, 4, 2) + "." + base::left(yearFirst, 4);
}

int exportResults(const formats::DbfTable& results, const std::string& folder, bool deletingOld) {
    // Each file is built whole and replaced in one step, and the old files go only after the new ones stand, so
    // that an export cut short leaves every file as it was or as it is meant to be.
    std::map<std::string, std::string> files;
    for (int number = 1; number <= results.recordCount(); ++number) {
        const formats::DbfRecord record = results.record(number);
        const int code = base::toInt16(base::val(record.trimmed(codeField)));
        const bool adapted = base::val(record.trimmed(adaptedField)) != notAdapted;
        const std::string path = base::joinPath(folder, formats::valueHistoryName(code));
        auto [file, added] = files.try_emplace(path);
        if (added && !deletingOld && base::fileExists(path)) file->second = base::readFile(path);
        file->second +=
            formats::valueHistoryLine(base::val(record.trimmed(valueField)), dayFirstDate(record.trimmed(dateField)),
                                      record.trimmed(timeField), adapted ? -code : code);
    }
    for (const auto& [path, bytes] : files) base::writeFile(path, bytes);
    if (deletingOld) {
        for (const std::string& name : oldValueFiles(folder)) {
            const std::string path = base::joinPath(folder, name);
            if (!files.contains(path)) base::removeFile(path);
        }
    }
    return results.recordCount();
}

TidyOutcome tidyAlternatives(formats::DbfTable& table, const base::DateTime& today) {
    TidyOutcome outcome;
    for (int number = 1; number <= table.recordCount(); ++number) {
        outcome.records = number;
        formats::DbfRecord record = table.record(number);
        std::string& field = record.values.at(olderProgramField - 1);
        if (base::trim(field).empty()) continue;
        const std::string kept = base::trimLeft(field);
        field = kept + std::string(field.size() - kept.size(), ' ');
        std::string text(1, record.deleted ? '*' : ' ');
        for (const std::string& value : record.values) text += value;
        try {
            table.replace(number, text, today);
        } catch (const formats::DbfError& error) {
            if (error.kind() != formats::DbfError::Kind::RecordLength) throw;
            outcome.lengthFault = true;
            return outcome;
        }
    }
    return outcome;
}

TidyOutcome tidyAlternativesFile(const std::string& path, base::CodePage page, const base::DateTime& today) {
    // The records are tidied in a copy, which then replaces the table in one step, as every file of the suite is
    // replaced: a tidy cut short leaves the table as it was, the table keeps who may read it, and through a symbolic
    // link the table that it names is tidied and the link stays. The copy lies beside that table under its own name,
    // which is no longer than the table's, so that no name longer than one the drive has taken is needed on the way.
    TidyOutcome outcome;
    base::writeFile(path, base::readFile(path),
                    {.temporaryPath = scratchPathOf, .change = [&](const std::string& copy) {
                         formats::DbfTable table(copy, page, formats::DbfTable::Access::Write);
                         outcome = tidyAlternatives(table, today);
                     }});
    return outcome;
}

}  // namespace admin
