#include "tools/6admin/tables.h"

#include <algorithm>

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

bool isExerciseNumber(const std::string& name) {
    return !name.empty() && name.size() <= 3 && std::ranges::all_of(name, base::isDigit) &&
           (name == "0" || name.front() != '0');
}

}  // namespace

void deleteValueFiles(const std::string& folder) {
    for (const std::string& name : base::listFiles(folder)) {
        if (isExerciseNumber(name)) base::removeFile(base::joinPath(folder, name));
    }
}

std::string dayFirstDate(const std::string& yearFirst) {
    return base::mid(yearFirst, 6, 2) + "." + base::mid(yearFirst, 4, 2) + "." + base::left(yearFirst, 4);
}

int exportResults(const formats::DbfTable& results, const std::string& folder) {
    for (int number = 1; number <= results.recordCount(); ++number) {
        const formats::DbfRecord record = results.record(number);
        const int code = base::toInt16(base::val(record.trimmed(codeField)));
        const bool adapted = base::val(record.trimmed(adaptedField)) != notAdapted;
        base::appendFile(
            base::joinPath(folder, formats::valueHistoryName(code)),
            formats::valueHistoryLine(base::val(record.trimmed(valueField)), dayFirstDate(record.trimmed(dateField)),
                                      record.trimmed(timeField), adapted ? -code : code));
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

}  // namespace admin
