#include "formats/result_records.h"

#include "base/number.h"
#include "base/text.h"

namespace formats {
namespace {

int columnsValue(const std::string& line, int position, int width) {
    return base::leadingInt(base::mid(line, position, width));
}

}  // namespace

CancelRecord CancelRecord::of(const GeneralResultRecord& general, int tasksDone, TaskLists lists) {
    return {tasksDone,          general.listFlags,  general.variantLetter, general.modeWord,
            general.stateWord1, general.stateWord2, std::move(lists)};
}

SwEntry SwEntry::make(std::string_view code, std::string_view text, int number, const base::DateTime& when) {
    return {'s' + base::fit(code, 1) + base::fit(text, 1) + base::format("%6d", number) + when.monthFirst() +
            when.timeText()};
}

std::string SwEntry::code() const {
    return base::mid(line, 1, 1);
}

std::string SwEntry::text() const {
    return base::mid(line, 2, 1);
}

int SwEntry::number() const {
    return columnsValue(line, 3, 6);
}

base::DateTime SwEntry::when() const {
    return {.year = columnsValue(line, 15, 4),
            .month = columnsValue(line, 9, 2),
            .day = columnsValue(line, 12, 2),
            .hour = columnsValue(line, 19, 2),
            .minute = columnsValue(line, 22, 2),
            .second = columnsValue(line, 25, 2)};
}

}  // namespace formats
