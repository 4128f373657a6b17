#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formats/result_records.h"

/// What a run's forms and its end need of the result plan (result_plan.h): the steps at which the record takes what
/// the plan notes, the legend's values, the ending that stores the tally, and the scores and seconds as the plan keeps
/// them.
namespace runtime {

struct Session;
class Tally;
struct Totals;

/// The steps of a run at which parts of the record are noted. A cancel record holds what the run has set by the step
/// at which it ends: before a part's step it holds what the start left there (0 where nothing has set it yet).
enum class RecordStep {
    /// As the program starts, before the alternative is read. Only the plan's lists can be noted then.
    Start,
    /// Once the alternative is read, when the run is described.
    Described,
    /// Once the run's further material is loaded and its devices checked (the table's `load`).
    Loaded,
    /// When the first task form of the run is loaded.
    TaskForm,
};

/// Notes what the plan puts into the record at `step`, which the run has reached. The table's run reaches each step
/// itself, and a task form the last; a program with a run of its own calls it after its own loading and checks.
void reachStep(Session& session, RecordStep step);

/// The values that an exercise's legend gives, set at the end of the run. Only what the plan cannot know.
class Legend {
public:
    explicit Legend(formats::GeneralResultRecord& general) : general_(general) {}

    /// Values 10 to 12, 15, 27 and 28.
    template <typename T>
    void set(formats::DefinedValue<T> value, T number) {
        general_[value] = number;
    }
    template <typename T>
    T get(formats::DefinedValue<T> value) const {
        return general_[value];
    }
    /// A bit of state word 1 (on offer) or 2 (used), one of the usual ones or the exercise's own.
    void offer(formats::RunState bit, bool on = true) { general_.stateWord1.set(bit, on); }
    void use(formats::RunState bit, bool on = true) { general_.stateWord2.set(bit, on); }
    /// A line of the feedback window beyond the plan's, such as the feedback file's.
    void showLine(formats::ResultLine line, bool on = true) { general_.resultState.set(line, on); }
    void setLines(base::Flags<formats::ResultLine> lines) { general_.resultState = lines; }
    /// Values that the legend gives another meaning.
    void setScore(double score) { general_.score = score; }
    void setHalfScores(double first, double second) {
        general_.firstHalfScore = first;
        general_.secondHalfScore = second;
    }
    void setHelpCount(int helps) { general_.helpCount = helps; }
    void addWrong(int wrong) { general_.wrongCount += wrong; }
    void setCounts(int right, int wrong) {
        general_.rightCount = right;
        general_.wrongCount = wrong;
    }
    void setLevel(int level) { general_.level = level; }
    void setScoreLabel(std::string label) { general_.scoreLabel = std::move(label); }
    void setMeanTime(double seconds) { general_.meanTime = seconds; }
    void setTimePerRight(double seconds) { general_.timePerRight = seconds; }
    void setHalfTimes(double first, double second) {
        general_.firstHalfTime = first;
        general_.secondHalfTime = second;
    }
    /// Value 14 as a text of the exercise file, written in quotes; its number is what the text reads as.
    void setSecondHalfTimeText(std::string text) { general_.secondHalfTimeText = std::move(text); }
    void setFirstHalfWrong(int wrong) { general_.firstHalfWrongCount = wrong; }
    /// What has been stored so far, for a legend that builds on it.
    const formats::GeneralResultRecord& stored() const { return general_; }

private:
    formats::GeneralResultRecord& general_;
};

using LegendValues = std::function<void(Legend&)>;

/// Stores the tally as the plan says, then the legend's values, and writes "R.DAT" (and its feedback lines, if any).
/// The phase must have run past its last task, unless `tasksDone` is given.
struct Ending {
    const Tally* tally = nullptr;
    LegendValues legend = {};
    /// Lines for the main program's feedback window; the plan's line for them is then shown.
    std::vector<std::string> feedbackLines = {};
    /// For an exercise that counts its tasks in its own way.
    std::optional<int> tasksDone = {};
    /// Value 16, where it is not the task after the last; with `tasksDone` alone it is the task after those done.
    std::optional<int> taskNo = {};
    /// With a points rule: the points to start with, where the run has learnt them only as it went, such as after a
    /// demonstration whose time costs points. In place of the run's facts.
    std::optional<double> startPoints = {};
};
void endRun(Session& session, const Ending& ending);

/// The seconds of an answer as the plan keeps them.
double storedSeconds(const Session& session, double seconds);

/// The score of `totals` by the plan's points rule, from the run's start, such as the feedback to a task shows.
double runningScore(const Session& session, const Totals& totals);
/// The score of the phase so far as the run will store it: where the plan's halves make the run's score their sum,
/// that sum once the second half has begun.
double runningScore(const Session& session, const Tally& tally);

}  // namespace runtime
