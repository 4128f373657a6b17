#include "exercises/6starfall/rules.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/run/tally.h"

namespace starfall {

double stepOfLevel(int level) {
    return std::max(0.064, (10 - level) * 0.034);
}

int timerMilliseconds(double stepSeconds) {
    const double paced = stepSeconds > 0.08 ? stepSeconds * 1.1 : stepSeconds * 1.35;
    return std::max(1, base::toInt(paced * 1000));
}

Rules::Rules(const Layout& layout, double stepSeconds, base::Random& random, int taskCount)
    : layout_(layout),
      random_(random),
      taskCount_(taskCount),
      halfTasks_(runtime::halfTask(taskCount)),
      blockSize_(runtime::blockSize(taskCount)),
      step_(stepSeconds),
      apron_(layout.apronWidth) {
    if (layout.adaptive) {
        level_ = startLevel;
        apron_ = 3;
        step_ = 0.238;
    }
    bandStart_ = base::toInt(random_.unit() * 57 + 3);
}

bool Rules::moveTo(int column) {
    column = std::clamp(column, firstColumn, lastColumn);
    if (column == catcher_) return false;
    catcher_ = column;
    return true;
}

StarStep Rules::fall(Cell& star, bool a) {
    StarStep step{.erased = star};
    ++star.row;
    if (star.row == layout_.catcherRow) {
        step.landing = land(star.column);
        star.row = 1;
        star.column = a ? base::toInt(random_.unit() * 14 + bandStart_) : base::toInt(random_.unit() * 72 + 3);
    } else {
        step.drawn = star;
    }
    step.runOver = fallen_ == taskCount_;
    return step;
}

Landing Rules::land(int column) {
    if (fallen_ == halfTasks_) caughtAtHalf_ = caught_;
    ++fallen_;
    const int distance = column - catcher_;
    Landing landing{.caught = distance >= 1 && distance <= apron_};
    if (landing.caught) ++caught_;
    if (fallen_ == blockStartFallen_ + blockSize_) {
        BlockEnd block{.percent = base::toInt(static_cast<float>(caught_ - blockStartCaught_) * 100 / blockSize_)};
        if (layout_.adaptive) {
            const int before = level_;
            if (block.percent > 60) {
                ++level_;
            } else if (block.percent < 30) {
                --level_;
            }
            level_ = std::clamp(level_, lowestLevel, highestLevel);
            block.level = level_;
            step_ = stepOfLevel(level_);
            // A wider apron for the slower levels.
            if (before > 4 && level_ < 5) apron_ = 3;
            if (before < 5 && level_ > 4) apron_ = 2;
        }
        ++blocks_;
        blockStartFallen_ = fallen_;
        blockStartCaught_ = caught_;
        landing.block = block;
    }
    return landing;
}

std::optional<double> Rules::percentCaught() const {
    if (taskCount_ <= 0) return std::nullopt;
    return static_cast<float>(caught_) * 100 / taskCount_;
}

std::optional<double> Rules::firstHalfPercent() const {
    if (halfTasks_ <= 0) return std::nullopt;
    return static_cast<float>(caughtAtHalf_) * 100 / halfTasks_;
}

std::optional<double> Rules::secondHalfPercent() const {
    if (taskCount_ - halfTasks_ <= 0) return std::nullopt;
    return static_cast<float>(caught_ - caughtAtHalf_) * 100 / (taskCount_ - halfTasks_);
}

}  // namespace starfall
