#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "runtime/run/tally.h"

/// The order of the tasks, the answers and the scores: no window.
namespace solid {

/// One task: which solid of the range it shows, and the code the result lists give it.
struct TaskSlot {
    int solid = 0;
    int code = 0;
};

/// A run longer than the range goes round it again, each solid with its own code.
std::vector<TaskSlot> taskSlots(int taskCount, const std::vector<int>& codes);

/// Each slot in turn changes place with one of the first `solidCount` slots.
void shuffleTasks(std::vector<TaskSlot>& slots, int solidCount, base::Random& random);

/// A counted answer after a step of +1 or -1, kept within 0 to 100; `warn` when the step went below 0.
int stepCount(int value, int step, bool& warn);
/// The chosen name's index after a step, going round the `nameCount` names.
int stepName(int index, int step, int nameCount);

/// The questions a task asks: faces, edges, vertices, name.
struct Answers {
    int counts[3] = {0, 0, 0};
    int name = 0;
};

/// The terms of the score that the alternative and the demonstration decide. A fully right task is worth 20 points,
/// shared among its questions, from 100; each stretch of the divisor's seconds, each whole minute of the demonstration
/// and, where help is allowed, each help cost a point. A half starts with 50 and pays half the demonstration's minutes.
/// The tally counts a task's right and wrong answers to its questions.
struct ScoreTerms {
    int asked = 1;  ///< questions per task
    double timeDivisor = 1;
    bool helpAllowed = false;
    /// Whole minutes of the demonstration.
    int demoMinutes = 0;

    double score(const runtime::Totals& totals) const;
    double halfScore(const runtime::Totals& half) const;
};

/// The demonstration's length in whole minutes, from its seconds rounded to the nearest second.
int demoMinutes(double seconds);

}  // namespace solid
