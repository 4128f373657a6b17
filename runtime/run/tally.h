#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "formats/result_records.h"

namespace runtime {

/// The result tables have no room for longer mean times.
inline constexpr double longestStoredTime = 9999;

/// A count of an exercise's own beyond those that every tally has, such as the cuts made or the moves taken. It is
/// named where the exercise declares it: `constexpr runtime::Counter cuts{"cuts"};`.
struct Counter {
    std::string_view name;
    auto operator<=>(const Counter&) const = default;
};

/// The exercise's own counts of a task, or their sums over several.
class Counts {
public:
    Counts() = default;
    Counts(std::initializer_list<std::pair<Counter, double>> counts);

    /// 0 for a count that was never given.
    double operator[](Counter counter) const;
    Counts& operator+=(const Counts& other);

private:
    std::map<Counter, double> values_;
};

/// What one task, or several together, came to. An exercise fills in what it measures.
struct Totals {
    int right = 0;
    int wrong = 0;
    double seconds = 0;
    /// The exercise's own measure: points, per cent, degrees of error.
    double points = 0;
    int helps = 0;
    int tasks = 1;
    Counts counts = {};

    static Totals answer(bool isRight, double time) { return {.right = isRight, .wrong = !isRight, .seconds = time}; }
    Totals& operator+=(const Totals& other);
};

/// The task that ends the first half: 5 tasks give 2 and 7 give 4. A run of one task has no halves.
int halfTask(int taskCount);

/// A sum over a count, such as the mean of a half; nothing where the count is 0.
std::optional<double> meanOver(double sum, double count);
/// The mean of the two halves' means. A half that was not measured leaves the other alone; nothing if neither was.
std::optional<double> meanOfHalves(std::optional<double> first, std::optional<double> second);

/// The tasks that make one entry of the lists in a run too long to list each: the smallest number of tasks that
/// leaves at most 40 blocks. 100 tasks give blocks of 3, and the last task is then in none.
int blockSize(int taskCount);

/// Where the first half of a run ends.
enum class FirstHalf {
    /// At halfTask.
    Rounded,
    /// At half the tasks rounded down: 7 tasks give 3.
    RoundedDown,
};

/// Sums up the tasks of one phase, and of its two halves.
class Tally {
public:
    struct Halves {
        Totals first;
        Totals second;
    };

    explicit Tally(int taskCount, FirstHalf split = FirstHalf::Rounded)
        : halfTask_(split == FirstHalf::Rounded ? runtime::halfTask(taskCount) : taskCount / 2) {}

    void add(const Totals& task);

    const Totals& all() const { return all_; }
    /// The last task of the first half; 0 for a run of one task, which has no first half.
    int halfTask() const { return halfTask_; }
    /// Nothing until both halves have a task.
    std::optional<Halves> halves() const;

    /// Stores the counts of right and wrong answers and the mean times (values 4 to 8, 13 and 14). What was not
    /// measured keeps its sentinel.
    void store(formats::GeneralResultRecord& general, int answersPerTask = 1) const;
    /// Stores the points per task, times `factor`, as the score of the run and of its halves (values 1 to 3).
    void storeMeanPoints(formats::GeneralResultRecord& general, double factor = 1) const;

private:
    int halfTask_;
    Totals all_{.tasks = 0};
    Halves halves_{all_, all_};
};

}  // namespace runtime
