#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/run/level_window.h"
#include "runtime/run/text_block.h"

/// Counting one run of items: targets, hits, errors and the halves, and the level of an adaptive run. No windows.
namespace chain {

/// What the item whose input window has closed came to.
enum class Verdict { Hit, Miss, FalseAlarm, LeftAlone };

/// The entry of a target in the lists.
struct TargetEntry {
    bool hit = false;
    /// False alarms since the target before.
    int falseAlarms = 0;
    /// Of an adaptive run, after this target.
    std::optional<int> level;
};

/// Show and input time of an item, in seconds.
struct Rhythm {
    double show = 0;
    double input = 0;

    /// As whole milliseconds of a timer; at least 1, since a timer of 0 would never end the item.
    static double milliseconds(double seconds);
};

inline constexpr int startLevel = 3;

class RunCount {
public:
    /// Without `adaptive` the rhythm is the base one.
    RunCount(int taskCount, Rhythm base, bool adaptive);

    bool over() const { return targets_ >= taskCount_; }
    /// Of the current item, 1 to 200.
    int position() const { return position_; }
    /// Items presented so far, the current one included once it has been evaluated.
    int itemsShown() const { return cycleBase_ + position_ - 1; }

    /// Evaluates the current item when its input window closes, and moves to the next position. A target's entry
    /// for the lists is then in lastEntry().
    Verdict evaluate(bool expected, bool reacted);
    const TargetEntry& lastEntry() const { return lastEntry_; }
    /// Whether the last evaluation changed the level, and so the rhythm.
    bool levelChanged() const { return levelChanged_; }

    Rhythm rhythm() const;
    /// 1 to 9, or -999 for a run that does not adapt.
    int level() const;
    int targets() const { return targets_; }
    int hits() const { return hits_; }
    int errors() const { return errors_; }
    int halfErrors() const { return halfErrors_; }
    int taskCount() const { return taskCount_; }

    /// Per cent of items without error: over the run, up to the target that ends its first half, and after it. A
    /// part without items has -999.
    double score() const;
    double firstHalfScore() const;
    double secondHalfScore() const;

    /// The six lines of the practice's end screen and of the feedback file.
    std::vector<std::string> feedbackLines(const runtime::TextBlock& texts) const;

private:
    int taskCount_;
    Rhythm base_;
    bool adaptive_;
    int halfTarget_;
    int targets_ = 0;
    int hits_ = 0;
    int errors_ = 0;
    int halfItems_ = 0;
    int halfErrors_ = 0;
    int position_ = 1;
    int cycleBase_ = 0;
    int falseAlarmsSinceTarget_ = 0;
    /// The last three targets and false alarms; it starts as if three targets had been hit.
    runtime::LevelWindow levels_{"111", startLevel};
    bool levelChanged_ = false;
    TargetEntry lastEntry_;
};

}  // namespace chain
