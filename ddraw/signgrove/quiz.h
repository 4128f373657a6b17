#pragma once

#include <optional>

#include "ddraw/signgrove/drive.h"
#include "formats/result_records.h"
#include "runtime/run/ending.h"

namespace signgrove {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue firstHalfRight = formats::value10;
inline constexpr formats::DefinedValue chanceOfGuessing = formats::value28;  ///< the share of right answers

/// The questions after each drive of a run, and the score.
class Quiz {
public:
    explicit Quiz(int taskCount) : taskCount_(taskCount) {}

    /// False when no drive is left.
    bool NextSequence();
    /// Moves on to the next question that `drive` has an answer for; nothing when all have been asked.
    std::optional<Question> NextQuestion(const Drive& drive);
    /// Options count from 1. Tells whether the answer was right.
    bool CheckAnswer(int choice, int optionCount);

    int rightOption() const { return rightOption_; }
    int taskCount() const { return taskCount_; }
    int sequenceNumber() const { return sequenceNumber_; }
    int questionsThisSequence() const { return questionsThisSequence_; }

    formats::TaskCountRecord progress() const { return {sequencesDone_, {.values = rightPerSequence_}}; }
    /// The values of the result; the task number is sequenceNumber().
    void FinishRunStatistics(runtime::Legend& legend) const;

private:
    int taskCount_;
    int sequenceNumber_ = 0;
    int nextQuestion_ = 0;
    int rightOption_ = 0;
    int questionsThisSequence_ = 0;
    int rightThisSequence_ = 0;

    int rightCount_ = 0;
    int wrongCount_ = 0;
    int rightAtHalf_ = 0;
    int wrongAtHalf_ = formats::notMeasured;
    int optionsOffered_ = 0;
    int sequencesDone_ = 0;
    std::vector<int> rightPerSequence_;
};

}  // namespace signgrove
