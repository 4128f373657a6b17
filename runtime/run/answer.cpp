#include "runtime/run/answer.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/run/record.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/results.h"

namespace runtime {

double answer(Session& session, Tally& tally, const Answer& judged) {
    const double measured = std::max(judged.seconds.value_or(0), judged.leastSeconds);
    const double seconds = judged.countedSeconds.value_or(storedSeconds(session, measured));
    if (!judged.blocksDone) {
        tally.add({.right = judged.rightCount.value_or(judged.right),
                   .wrong = judged.wrongCount.value_or(!judged.right),
                   .seconds = seconds,
                   .points = judged.points,
                   .helps = judged.helps,
                   .counts = judged.counts});
    }
    const bool timed = record(session).general.listFlags.has(formats::ListFlag::Times);
    const double listed =
        judged.listedTime.value_or(judged.listedDecimals ? base::ROUNDX(seconds, *judged.listedDecimals) : seconds);
    const TaskEntry entry{.value = judged.value.value_or(judged.right),
                          .valueListed = judged.valueListed,
                          .seconds = timed ? std::optional(listed) : std::nullopt,
                          .item = judged.item,
                          .helpMark = judged.helpMark,
                          .levelMark = judged.levelMark,
                          .withoutBlank = judged.withoutBlank,
                          .timeInFull = judged.listedForm == ListedForm::Full ||
                                        (judged.countedSeconds.has_value() && !judged.listedTime)};
    if (!judged.values.empty()) {
        std::vector<TaskEntry> entries;
        for (const int value : judged.values) entries.push_back({.value = value, .withoutBlank = judged.withoutBlank});
        recordJudgedTogether(session, entries);
    } else if (judged.blocksDone) {
        recordJudgedTogether(session, std::span(&entry, 1));
        noteTasksDone(session, *judged.blocksDone);
    } else {
        recordTask(session, entry);
    }
    if (judged.event) addTaskLine(session, judged.event->code, judged.event->text, judged.event->number);
    return seconds;
}

}  // namespace runtime
