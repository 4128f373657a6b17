#include "ddraw/signgrove/quiz.h"

#include "ddraw/framework/percentage.h"

namespace signgrove {

bool Quiz::NextSequence() {
    if (sequenceNumber_ > 0 && sequenceNumber_ == taskCount_ / 2) {
        rightAtHalf_ = rightCount_;
        wrongAtHalf_ = wrongCount_;
    }
    nextQuestion_ = questionsThisSequence_ = rightThisSequence_ = 0;
    return ++sequenceNumber_ <= taskCount_;
}

std::optional<Question> Quiz::NextQuestion(const Drive& drive) {
    while (nextQuestion_ < questionCount) {
        const auto question = static_cast<Question>(nextQuestion_++);
        rightOption_ = drive.key(question);
        if (rightOption_ == 0) continue;
        ++questionsThisSequence_;
        return question;
    }
    return std::nullopt;
}

bool Quiz::CheckAnswer(int choice, int optionCount) {
    const bool right = choice == rightOption_;
    ++(right ? rightCount_ : wrongCount_);
    rightThisSequence_ += right;
    optionsOffered_ += optionCount;
    if (questionsThisSequence_ == questionsPerDrive) {
        rightPerSequence_.push_back(rightThisSequence_);
        sequencesDone_ = sequenceNumber_;
    }
    return right;
}

void Quiz::FinishRunStatistics(formats::GeneralResultRecord& record) const {
    const int halfPoint = taskCount_ / 2;
    record.score = ddraw::percentage(rightCount_, taskCount_ * questionsPerDrive);
    record.firstHalfScore = ddraw::percentage(rightAtHalf_, halfPoint * questionsPerDrive);
    record.secondHalfScore =
        ddraw::percentage(rightCount_ - rightAtHalf_, (taskCount_ - halfPoint) * questionsPerDrive);
    record.rightCount = rightCount_;
    record.wrongCount = wrongCount_;
    record.firstHalfWrongCount = wrongAtHalf_;
    record[firstHalfRight] = rightAtHalf_;
    record.taskNo = sequenceNumber_;
    if (optionsOffered_ > 0)
        record[chanceOfGuessing] = static_cast<float>(1.0 * (rightCount_ + wrongCount_) / optionsOffered_);
}

}  // namespace signgrove
