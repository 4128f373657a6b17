#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/flags.h"
#include "formats/result_file.h"
#include "formats/result_records.h"
#include "formats/vvor_flags.h"
#include "runtime/run/ending.h"

namespace runtime {

struct Session;
class Tally;
struct Totals;

/// How the client gives answers, as state word 1 notes it.
enum class Input {
    /// The word says nothing about it.
    Unstated,
    /// By the mouse or by keys.
    MouseOrKeys,
    /// By the mouse only.
    Mouse,
};

/// The precision at which an answer's seconds are kept, in the tally as in the list of times.
enum class StoredSeconds {
    AsMeasured,
    /// As the result tables keep them, so that the means agree with the list.
    Single,
};

/// A score of points: so many to start with, so many for each right answer or point of the tally, less for each
/// help and for the time taken. One family of rules, whose members differ in the options below.
struct PointsRule {
    /// How the score of the run comes from those of its halves, which each start with half the points.
    enum class Halves {
        /// The run's score stands on its own.
        Apart,
        /// The run's score is the sum of the halves'.
        Sum,
        /// The second half gets what the first leaves of the run's score.
        Remainder,
    };

    /// The order in which the terms are added up, on which the last digit of a score that is not whole can depend.
    enum class Summing {
        /// The start, plus the points of the tasks; a half adds them to half the start.
        StartPlusPoints,
        /// From the start on, one term after the other: rights, points, time, helps. A half is reckoned like a
        /// whole run, from the whole start, and then gives back the other half of it.
        TermByTerm,
    };

    double start = 100;
    double perRight = 0;
    /// For each point of the tally, such as a per cent of a task solved.
    double perPoint = 0;
    /// In place of perPoint, where not 0: a point for each so many points of the tally. The tally's points are divided
    /// by it, which for a share such as a fifth agrees to the last digit with the scores stored so far.
    double tallyPointsPerPoint = 0;
    double perHelp = 0;
    /// Time costs only whole points.
    bool wholeTimePoints = false;
    Halves halves = Halves::Apart;
    Summing summing = Summing::StartPlusPoints;

    /// The points that `totals` add to the start; `secondsPerPoint` is the alternative's.
    double points(const Totals& totals, double secondsPerPoint) const;
    /// The running score, from the start that the run has.
    double score(const Totals& totals, double secondsPerPoint, double startPoints) const;
    /// The score of one half of the run.
    double halfScore(const Totals& half, double secondsPerPoint, double startPoints) const;

private:
    double timeCost(const Totals& totals, double secondsPerPoint) const;
    double tallyPoints(const Totals& totals) const;
};

/// At which step the list flags, the mode word, the plan's and facts' bits of the state words and the facts' variant
/// letter are noted.
struct RecordSteps {
    RecordStep lists = RecordStep::Described;
    RecordStep modeWord = RecordStep::Described;
    RecordStep states = RecordStep::Described;
    RecordStep variantLetter = RecordStep::Described;
};

/// What an exercise's result holds, declared once: the runtime notes it before the start form, so that a cancel
/// record has it too, and stores the tally's counts, times and score at the end. What only the exercise knows goes
/// through its Legend.
struct ResultPlan {
    /// Value 25: the record of the definitions table that explains the score.
    int definition = 1;
    /// Value 17: the lists written. An adaptive run adds the level text.
    base::Flags<formats::ListFlag> lists = {};
    /// The kinds of feedback that the exercise can give; those that the settings ask for are noted (value 23).
    base::Flags<formats::Feedback> feedback = {};
    /// Kinds of feedback noted whatever the settings say.
    base::Flags<formats::Feedback> feedbackAlways = {};
    Input input = Input::Unstated;
    /// Further bits of state word 1 (on offer) and state word 2 (used) that every run of the exercise sets.
    base::Flags<formats::RunState> offered = {};
    base::Flags<formats::RunState> used = {};
    /// Value 19: the lines of the main program's feedback window.
    base::Flags<formats::ResultLine> lines = {};
    StoredSeconds seconds = StoredSeconds::AsMeasured;
    /// Answers in each task, for the mean time of an answer.
    int answersPerTask = 1;
    /// The score, if it is one of points; otherwise the exercise's legend gives it.
    std::optional<PointsRule> points = {};
    /// The score is the mean of the tally's points per task (values 1 to 3).
    bool meanPoints = false;
    /// A run too short to have a first half is all second half: with a points rule its gain (value 3) is reckoned
    /// from half the start, with mean points its score is that of the second half (value 3), and its mean time is
    /// that of the second half (value 14).
    bool shortRunIsSecondHalf = false;
    /// When the lists, the mode word and the state bits become part of the record.
    RecordSteps noted = {};
    /// In place of the profile's, for a program whose kinds of task write their lists differently.
    std::optional<formats::ListLine> listLine = {};
    /// Besides the profile's, the values of the general record (bit n - 1 for value n) that hold a single in this
    /// plan, for a program whose kinds of task score in different precisions.
    unsigned singleValues = 0;
};

/// The plan and the facts of the run that the end of the run needs.
struct PlannedRun {
    ResultPlan plan;
    /// What the record gets at the steps that the plan names.
    base::Flags<formats::ListFlag> listFlags = {};
    int modeWord = 0;
    base::Flags<formats::RunState> offered = {};
    base::Flags<formats::RunState> used = {};
    std::optional<std::string> variantLetter = {};
    base::Flags<formats::RunState> offeredByTaskForm = {};
    double secondsPerPoint = 0;
    std::optional<double> startPoints = {};
    int answersPerTask = 1;
};

/// The result definition of a score that is the per cent of right answers.
inline constexpr int percentRightDefinition = 5;

/// The plan of an exercise whose score is the per cent of right answers, worked out by its legend, with the usual
/// feedback of right and wrong answers.
inline constexpr ResultPlan percentRightPlan{
    .definition = percentRightDefinition,
    .lists = {formats::ListFlag::Values},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::FinalResult},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::Score},
};

/// What a run adds to its plan, known once its parameters are read.
struct RunFacts {
    /// Value 24: the alternative's option word.
    int modeWord = 0;
    /// In place of the plan's, where the alternatives explain their scores by different records.
    std::optional<int> definition = {};
    base::Flags<formats::ListFlag> lists = {};
    base::Flags<formats::ListFlag> withoutLists = {};
    base::Flags<formats::Feedback> feedback = {};
    /// Kinds of feedback that this run gives whatever the settings say.
    base::Flags<formats::Feedback> feedbackAlways = {};
    base::Flags<formats::RunState> offered = {};
    base::Flags<formats::RunState> used = {};
    /// Bits of state word 1 that the first task form notes as it loads, whatever the plan's step for the others.
    base::Flags<formats::RunState> offeredByTaskForm = {};
    /// Value 18, for a run whose variant is not chosen at the start.
    std::optional<std::string> variantLetter = {};
    /// The run adapts its difficulty and keeps a list of levels.
    bool adaptive = false;
    /// The help text list is kept, one character a task.
    bool helpText = false;
    /// With a points rule: the alternative's seconds that cost a point, and the points to start with.
    double secondsPerPoint = 0;
    std::optional<double> startPoints = {};
    /// With a points rule: the alternative's cost of a help, in place of the rule's.
    std::optional<double> pointsPerHelp = {};
    /// For an exercise that does not end with a normal tally.
    std::optional<int> answersPerTask = {};
};

/// Notes the plan and the run's facts in the result, before the start form: a cancel record needs them.
void describeRun(Session& session, const ResultPlan& plan, const RunFacts& facts = {});

/// For a run that knows only as its tasks begin which lists it keeps: these replace the lists noted so far, in a
/// cancel record from now on and in the result.
void noteLists(Session& session, base::Flags<formats::ListFlag> lists);

}  // namespace runtime
