#pragma once

#include <string>
#include <vector>

#include "base/random.h"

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

/// What one evaluated task came to.
struct TaskResult {
    int right = 0;
    double seconds = 0;
    int helps = 0;
};

/// The totals of a run, and the score.
struct RunSums {
    int asked = 1;  ///< questions per task
    double timeDivisor = 1;
    bool helpAllowed = false;
    /// Whole minutes of the demonstration, each costing a point.
    int demoMinutes = 0;
    int halfTasks = 0;

    int right = 0;
    int wrong = 0;
    double seconds = 0;
    int helps = 0;
    int tasks = 0;
    /// The totals after task halfTasks.
    bool halfTaken = false;
    int rightAtHalf = 0;
    int wrongAtHalf = 0;
    double secondsAtHalf = 0;
    int helpsAtHalf = 0;

    void add(const TaskResult& result);
    double score() const;
    double firstHalfScore() const;
    double secondHalfScore() const;
};

/// The demonstration's length in whole minutes, from its seconds rounded to the nearest second.
int demoMinutes(double seconds);

}  // namespace solid
