#include "ddraw/ticker/run.h"

#include <algorithm>
#include <numeric>

#include "ddraw/framework/viewport.h"

namespace ticker {

Run::Run(std::vector<Item> items, int maxTries, int minPrefix)
    : items_(std::move(items)), maxTries_(maxTries), minPrefix_(minPrefix) {}

bool Run::StartNextItem() {
    tries_ = 0;
    solved_ = false;
    return ++trialNumber_ <= taskCount();
}

bool Run::answer(std::string_view typed) {
    ++tries_;
    solved_ = item().accepts(typed, minPrefix_);
    ++(solved_ ? rightCount_ : wrongCount_);
    return solved_;
}

void Run::EndItem(double shown) {
    lists_.values.push_back(solved_ ? tries_ : -tries_);
    lists_.times.push_back(shown);
    lists_.items.push_back(item().number);
    if (trialNumber_ == taskCount() / 2) wrongAtHalf_ = wrongCount_;
}

formats::TaskCountRecord Run::progress() const {
    return {static_cast<int>(lists_.values.size()), lists_};
}

double Run::meanShown(int first, int end) const {
    return std::accumulate(lists_.times.begin() + first, lists_.times.begin() + end, 0.0) / (end - first);
}

void Run::FinishRunStatistics(runtime::Legend& legend) const {
    legend.setCounts(rightCount_, wrongCount_);
    if (items_.empty()) return;

    // The deduction is in whole points, and is spread over all trials also in the score of one half.
    const auto score = [&](double shown, int wrong) {
        return static_cast<float>(100 - shown - 10 * wrong / taskCount());
    };
    const int halfPoint = taskCount() / 2;
    const double meanTime = meanShown(0, taskCount());
    const double secondHalf = meanShown(halfPoint, taskCount());
    legend.setMeanTime(meanTime);
    legend.setScore(score(meanTime, wrongCount_));
    // A run of one trial has no first half.
    const formats::GeneralResultRecord& unmeasured = legend.stored();
    double firstHalfTime = unmeasured.firstHalfTime;
    double firstHalfScore = unmeasured.firstHalfScore;
    if (halfPoint > 0) {
        const double firstHalf = meanShown(0, halfPoint);
        firstHalfTime = static_cast<float>(firstHalf);
        firstHalfScore = score(firstHalf, wrongAtHalf_);
        legend.setFirstHalfWrong(wrongAtHalf_);
    }
    legend.setHalfTimes(firstHalfTime, static_cast<float>(secondHalf));
    legend.setHalfScores(firstHalfScore, score(secondHalf, wrongCount_ - wrongAtHalf_));
}

int typedShare(int written, int length) {
    // The newest character does not count: it cannot have been read yet.
    return length > 0 ? 100 * std::max(written - 1, 0) / length : 100;
}

Scroller::Scroller(float scrollSpeed, float speedFactor)
    : speed_(scrollSpeed / speedFactor),
      speedStep_(0.5F / speedFactor),
      speedLevel_(static_cast<int>(2 * scrollSpeed)) {}

void Scroller::start(double textWidth) {
    textWidth_ = textWidth;
    position_ = furthest_ = 0;
    direction_ = Direction::Forward;
}

bool Scroller::advance() {
    position_ += static_cast<int>(direction_) * speed_;
    if (position_ > textWidth_) {
        position_ = furthest_ = textWidth_;
        return false;
    }
    furthest_ = std::max(furthest_, position_);
    if (direction_ == Direction::Back && position_ <= ddraw::designWidth) {
        position_ = ddraw::designWidth;
        direction_ = Direction::Still;
    }
    return true;
}

void Scroller::steer(Direction direction) {
    if (direction != Direction::Back || position_ > ddraw::designWidth) direction_ = direction;
}

void Scroller::changeSpeed(int levels) {
    if (levels < 0 ? speedLevel_ <= 1 : speedLevel_ >= topLevel) return;
    speedLevel_ += levels;
    speed_ += levels * speedStep_;
}

double Scroller::shownShare() const {
    return textWidth_ > 0 ? 100 * furthest_ / textWidth_ : 100;
}

}  // namespace ticker
