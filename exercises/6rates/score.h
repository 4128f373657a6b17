#pragma once

#include <optional>

#include "exercises/6rates/parameters.h"
#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace rates {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue optionBits = formats::value10;
inline constexpr formats::DefinedValue firstHalfHelps = formats::value12;
inline constexpr formats::DefinedValue firstHalfMeanTime = formats::value15;
inline constexpr formats::DefinedValue secondHalfHelps = formats::value27;
inline constexpr formats::DefinedValue secondHalfMeanTime = formats::value28;

/// The record of the definitions table that explains a score of deviations, times and help.
inline constexpr int deviationDefinition = 31;

/// The score is lower the better: the seconds over the alternative's divisor, the per cent of deviation and the helps,
/// over the tasks. The legend works it out.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = deviationDefinition,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::Score, formats::Feedback::FinalResult},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime,
              formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .noted = {.lists = runtime::RecordStep::TaskForm, .states = runtime::RecordStep::TaskForm},
};

/// The sums of one pass, from which the score comes.
class PassScore {
public:
    PassScore(int taskCount, double timeDivisor, bool helpAllowed)
        : taskCount_(taskCount), timeDivisor_(timeDivisor), helpAllowed_(helpAllowed) {}

    /// Books the task that has just been answered; `helps` are the counted help steps of the pass so far.
    void book(double seconds, double deviation, int helps);

    /// The score so far; nothing before the first task.
    std::optional<double> score() const;
    int tasks() const { return tasks_; }

    /// Values 1 to 3, 9, 12, 15, 27 and 28.
    void store(runtime::Legend& legend) const;

private:
    struct Sums {
        double seconds = 0;
        double deviation = 0;
        double helps = 0;
    };
    double scoreOf(const Sums& sums, double tasks) const;

    int taskCount_;
    double timeDivisor_;
    bool helpAllowed_;
    int tasks_ = 0;
    int helpCount_ = 0;
    Sums all_;
    /// As they stood after the last task of the first half, if one was done.
    std::optional<Sums> firstHalf_;
    std::optional<double> firstHalfScore_;
};

struct PassOutcome {
    runtime::Tally tally{0};
    PassScore score{0, 1, false};
    std::optional<int> level;
};

runtime::RunFacts runFacts(const Parameters& parameters);

void storeLegend(runtime::Legend& legend, const Parameters& parameters, const PassOutcome& outcome);

}  // namespace rates
