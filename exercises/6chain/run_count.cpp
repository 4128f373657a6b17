#include "exercises/6chain/run_count.h"

#include <algorithm>

#include "base/number.h"
#include "exercises/6chain/parameters.h"
#include "formats/result_records.h"

namespace chain {
namespace {

double percentWithoutError(int items, int errors) {
    if (items == 0) return formats::notMeasured;
    return (items - errors) * 100.0 / items;
}

}  // namespace

double Rhythm::milliseconds(double seconds) {
    return std::max(1.0, base::roundHalfEven(1000 * seconds));
}

RunCount::RunCount(int taskCount, Rhythm base, bool adaptive)
    : taskCount_(taskCount),
      base_(base),
      adaptive_(adaptive),
      halfTarget_(base::toInt(base::roundHalfEven(taskCount / 2.0))) {}

Rhythm RunCount::rhythm() const {
    if (!adaptive_) return base_;
    // Level 1 doubles the base times, and each level above takes an eighth of them off.
    const auto atLevel = [this](double base) { return 2 * base - (levels_.level() - 1) * base / 8; };
    return {atLevel(base_.show), atLevel(base_.input)};
}

int RunCount::level() const {
    return adaptive_ ? levels_.level() : formats::notMeasured;
}

Verdict RunCount::evaluate(bool expected, bool reacted) {
    levelChanged_ = false;
    Verdict verdict = Verdict::LeftAlone;
    if (expected) {
        ++targets_;
        if (reacted) {
            ++hits_;
        } else {
            ++errors_;
        }
        verdict = reacted ? Verdict::Hit : Verdict::Miss;
        lastEntry_ = {.hit = reacted, .falseAlarms = falseAlarmsSinceTarget_};
        falseAlarmsSinceTarget_ = 0;
        if (adaptive_) {
            const int before = levels_.level();
            levels_.note(reacted);
            levelChanged_ = levels_.level() != before;
            lastEntry_.level = levels_.level();
        }
    } else if (reacted) {
        ++errors_;
        ++falseAlarmsSinceTarget_;
        // Noted, but the level moves only at a target.
        levels_.push(false);
        verdict = Verdict::FalseAlarm;
    }
    if (targets_ == halfTarget_) {
        halfItems_ = cycleBase_ + position_;
        halfErrors_ = errors_;
    }
    if (++position_ > sequenceLength) {
        cycleBase_ += sequenceLength;
        position_ = 1;
    }
    return verdict;
}

double RunCount::score() const {
    return percentWithoutError(itemsShown(), errors_);
}

double RunCount::firstHalfScore() const {
    return percentWithoutError(halfItems_, halfErrors_);
}

double RunCount::secondHalfScore() const {
    return percentWithoutError(itemsShown() - halfItems_, errors_ - halfErrors_);
}

std::vector<std::string> RunCount::feedbackLines(const runtime::TextBlock& texts) const {
    const int items = itemsShown();
    // Each count's texts give their form for 1 before a "|".
    const auto counted = [&](Text text, const std::string& shown) {
        return std::string(base::formForCount(texts[text], shown));
    };
    const std::string shown = base::str(items);
    const auto line = [&](int count, Text text) { return base::str(count) + counted(text, base::str(count)); };
    return {counted(Text::ItemsShownLead, shown) + shown + " " + counted(Text::ItemsShownTail, shown),
            "",
            line(hits_, Text::Noticed),
            line(errors_ + hits_ - taskCount_, Text::FalseAlarms),
            line(taskCount_ - hits_, Text::Missed),
            line(items - errors_ - hits_, Text::LeftAlone)};
}

}  // namespace chain
