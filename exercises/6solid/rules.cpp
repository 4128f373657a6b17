#include "exercises/6solid/rules.h"

#include <algorithm>
#include <utility>

#include "base/number.h"

namespace solid {

std::vector<TaskSlot> taskSlots(int taskCount, const std::vector<int>& codes) {
    std::vector<TaskSlot> slots;
    const int count = static_cast<int>(codes.size());
    for (int k = 0; k < taskCount && count > 0; ++k) slots.push_back({k % count, codes[k % count]});
    return slots;
}

void shuffleTasks(std::vector<TaskSlot>& slots, int solidCount, base::Random& random) {
    const int reach = std::min(solidCount, static_cast<int>(slots.size()));
    if (reach <= 0) return;
    for (TaskSlot& slot : slots) std::swap(slot, slots[random.below(reach)]);
}

int stepCount(int value, int step, bool& warn) {
    const int next = value + step;
    warn = next < 0;
    return std::clamp(next, 0, 100);
}

int stepName(int index, int step, int nameCount) {
    if (nameCount <= 0) return 0;
    return ((index + step) % nameCount + nameCount) % nameCount;
}

double ScoreTerms::score(const runtime::Totals& totals) const {
    return 20.0 / asked * totals.right + 100 - totals.seconds / timeDivisor - demoMinutes -
           (helpAllowed ? totals.helps : 0);
}

double ScoreTerms::halfScore(const runtime::Totals& half) const {
    return 20.0 / asked * half.right + 50 - half.seconds / timeDivisor - demoMinutes / 2.0 -
           (helpAllowed ? half.helps : 0);
}

int demoMinutes(double seconds) {
    return base::toInt(seconds) / 60;
}

}  // namespace solid
