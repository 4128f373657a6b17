#include "exercises/6sums/task_list.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/texts.h"

namespace sums {
namespace {

constexpr int longestList = 560;
constexpr int drawsForLevel = 61;

/// Three bytes stand for the same signs in every language, whatever its code page has there.
std::string withSigns(std::string text, base::CodePage page) {
    const std::pair<std::string_view, std::string_view> signs[] = {{"\xF9", "·"}, {"\xFB", rootSign}, {"\xFD", "²"}};
    for (const auto& [byte, sign] : signs) text = base::replace(text, base::decode(byte, page), sign);
    return text;
}

/// Reads what follows an entry's level.
ListEntry readEntry(base::FieldReader& list, base::CodePage page, double level, int item) {
    const std::string text = runtime::upperCaseOem(withSigns(list.text(), page), "x");
    const double result = list.number();
    return {base::toInt16(level),
            {.line = text + "=",
             .answerValue = base::Currency(result),
             .solutionText = base::numberText(result),
             .item = item}};
}

}  // namespace

TaskList readLevelledList(base::FieldReader& list, base::CodePage page) {
    TaskList entries;
    for (std::string level; !runtime::isSectionLine(level = list.text(), 3);) {
        const int item = static_cast<int>(entries.size()) + 1;
        if (item > longestList) throw base::Error(base::ErrorCode::SubscriptOutOfRange);
        entries.push_back(readEntry(list, page, base::val(level), item));
    }
    runtime::require(!entries.empty(), "the list has no tasks");
    return entries;
}

TaskList readRestOfList(base::FieldReader list, base::CodePage page, int listOffset, int count) {
    list.skipLines(listOffset);
    TaskList entries;
    for (int number = 1; number <= count; ++number) {
        entries.push_back(readEntry(list, page, list.number(), listOffset + number));
    }
    return entries;
}

const Task& drawByLevel(const TaskList& list, int level, int previousItem, base::Random& random) {
    for (int draws = 0;;) {
        const ListEntry& entry = random.pick(list);
        if (entry.task.item == previousItem && list.size() > 1) continue;
        if (entry.level == level || ++draws == drawsForLevel) return entry.task;
    }
}

}  // namespace sums
