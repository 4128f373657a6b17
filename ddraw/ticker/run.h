#pragma once

#include <string_view>
#include <vector>

#include "ddraw/ticker/items.h"
#include "formats/result_records.h"
#include "runtime/run/ending.h"

namespace ticker {

/// The trials of a run: which riddle is on, how it has been answered, and the score.
class Run {
public:
    Run(std::vector<Item> items, int maxTries, int minPrefix);

    /// False when no trial is left.
    bool StartNextItem();
    const Item& item() const { return items_[trialNumber_ - 1]; }
    int trialNumber() const { return trialNumber_; }
    int taskCount() const { return static_cast<int>(items_.size()); }

    /// Counts a try and tells whether it was right.
    bool answer(std::string_view typed);
    bool triesLeft() const { return tries_ < maxTries_; }
    /// `shown` is the percentage of the text that had come into view.
    void EndItem(double shown);

    formats::TaskCountRecord progress() const;
    /// The values of the result; the task number is trialNumber().
    void FinishRunStatistics(runtime::Legend& legend) const;

private:
    double meanShown(int first, int end) const;

    std::vector<Item> items_;
    int maxTries_;
    int minPrefix_;
    int trialNumber_ = 0;
    int tries_ = 0;
    bool solved_ = false;
    int rightCount_ = 0;
    int wrongCount_ = 0;
    int wrongAtHalf_ = 0;
    formats::TaskLists lists_;
};

/// The percentage of a text of `length` characters that counts as shown once `written` of them stand on the screen.
int typedShare(int written, int length);

/// Where the running text stands. It enters at the right edge at position 0; all lengths are design pixels.
class Scroller {
public:
    static constexpr int topLevel = 13;
    enum class Direction { Back = -1, Still = 0, Forward = 1 };

    /// The speed is in pixels per frame, on a display whose speed factor is 1.
    Scroller(float scrollSpeed, float speedFactor);

    /// The speed stays as the person has set it.
    void start(double textWidth);
    /// Moves by one frame; false when the end of the text has come into view.
    bool advance();
    /// Running back needs the beginning of the text to have left the screen.
    void steer(Direction direction);
    void changeSpeed(int levels);

    double position() const { return position_; }
    int speedLevel() const { return speedLevel_; }
    double shownShare() const;

private:
    double speed_;
    double speedStep_;
    int speedLevel_;
    double textWidth_ = 0;
    double position_ = 0;
    double furthest_ = 0;
    Direction direction_ = Direction::Forward;
};

}  // namespace ticker
