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

void Quiz::FinishRunStatistics(runtime::Legend& legend) const {
    const int halfPoint = taskCount_ / 2;
    legend.setScore(ddraw::percentage(rightCount_, taskCount_ * questionsPerDrive));
    legend.setHalfScores(ddraw::percentage(rightAtHalf_, halfPoint * questionsPerDrive),
                         ddraw::percentage(rightCount_ - rightAtHalf_, (taskCount_ - halfPoint) * questionsPerDrive));
    legend.setCounts(rightCount_, wrongCount_);
    legend.setFirstHalfWrong(wrongAtHalf_);
    legend.set(firstHalfRight, rightAtHalf_);
    if (optionsOffered_ > 0) {
        const float share = static_cast<float>(1.0 * (rightCount_ + wrongCount_) / optionsOffered_);
        legend.set(chanceOfGuessing, static_cast<double>(share));
    }
}

}  // namespace signgrove
