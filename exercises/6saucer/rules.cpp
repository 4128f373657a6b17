#include "exercises/6saucer/rules.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/run/tally.h"

namespace saucer {
namespace {

int rounded(double value) {
    return base::toInt(value);
}

}  // namespace

double stepWait(double seconds) {
    if (seconds <= 0.05) return 0.045;
    if (seconds <= 0.059) return 0.09;
    return seconds;
}

Rules::Rules(const Parameters& parameters, base::Random& random, bool adaptive, int taskCount)
    : parameters_(parameters),
      random_(random),
      adaptive_(adaptive),
      taskCount_(taskCount),
      halfTasks_(runtime::halfTask(taskCount)),
      blockSize_(runtime::blockSize(taskCount)) {
    settings_ = {.stepSeconds = parameters.stepSeconds,
                 .size = adaptive ? sizeOfLevel[startLevel - 1] : parameters.size,
                 .smallestStep = parameters.smallestStep,
                 .stepRange = parameters.stepRange()};
    for (int i = 0; i < 4; ++i) std::swap(quadrantOrder_[i], quadrantOrder_[random_.below(4)]);
}

const TaskSettings& Rules::nextTask() {
    if (adaptive_) {
        const int slower = 10 - level_;
        settings_.stepSeconds = slower * 0.008;
        settings_.waitSeconds = slower * parameters_.longestWait / 9;
        settings_.stepRange = random_.below(level_);
        settings_.smallestStep =
            std::max(1, std::min(4, rounded(level_ * parameters_.stepRange() / 9.0 + parameters_.smallestStep)));
        settings_.size = sizeOfLevel[level_ - 1];
    } else {
        settings_.size = parameters_.size;
        settings_.waitSeconds = random_.unit() * 10 * parameters_.longestWait / 10;
    }
    return settings_;
}

int Rules::drawQuadrant(int taskNo) {
    if (taskNo <= 4) return quadrantOrder_[taskNo - 1];
    const std::array<double, 4>& weights = parameters_.weights;
    const int draw = random_.below(rounded(100 * parameters_.weightSum())) + 1;
    double bound = 0;
    for (int quadrant = 0; quadrant < 3; ++quadrant) {
        bound += weights[quadrant];
        if (draw <= rounded(100 * bound)) return quadrant;
    }
    return 3;
}

Launch Rules::launch(int quadrant) {
    const int s2 = 2 * settings_.size;
    const int min = settings_.smallestStep;
    const int range = settings_.stepRange;
    const bool right = quadrant == 1 || quadrant == 3;
    const bool bottom = quadrant >= 2;
    Launch start;
    const int side = random_.below(2) + 1;
    const double along = random_.unit();
    if (side == 1) {
        start.x = right ? 638 - s2 : 1;
        start.y = rounded((239 - s2) * along + (bottom ? 240 : 1));
    } else {
        start.x = rounded((319 - s2) * along + (right ? 320 : 1));
        start.y = bottom ? 478 - s2 : 1;
    }
    int dx = rounded(random_.unit() * range + min);
    int dy = rounded(random_.unit() * range + min);
    if (parameters_.has(Option::ConstantSpeedSum)) {
        const int k = random_.below(range - 1) + 1;
        dx = min + k;
        dy = min + range - k;
    }
    start.dx = right ? -dx : dx;
    start.dy = bottom ? -dy : dy;
    return start;
}

std::optional<Block> Rules::score(int taskNo, int quadrant, const Launch& start, bool hit, int steps, double seconds) {
    const float time = static_cast<float>(seconds);
    RunFigures& run = figures_;
    if (hit) ++run.hits;
    flights_.push_back({.startX = start.x + settings_.size,
                        .startY = start.y + settings_.size,
                        .dx = start.dx,
                        .dy = start.dy,
                        .steps = hit ? steps : -steps});
    run.quadrantSums[quadrant] += time;
    ++run.quadrants.counts[quadrant];
    run.quadrants.seconds[quadrant] = run.quadrantSums[quadrant] / run.quadrants.counts[quadrant];
    run.totalSeconds += time;
    if (adaptive_) {
        if (hit && time < 1.2) ++level_;
        if (time > 1.9 || !hit) --level_;
        level_ = std::clamp(level_, lowestLevel, highestLevel);
    }

    std::optional<Block> block;
    blockSeconds_ += time;
    if (hit) ++blockHits_;
    if (taskNo - blockStart_ == blockSize_) {
        block = Block{.hits = blockHits_, .meanSeconds = blockSeconds_ / blockSize_, .level = level_};
        blockSeconds_ = 0;
        blockHits_ = 0;
        blockStart_ = taskNo;
        ++blocks_;
    }

    run.mean = std::min(runtime::longestStoredTime, run.totalSeconds / taskNo);
    run.misses = taskNo - run.hits;
    if (taskNo <= halfTasks_) {
        run.firstHalfMean = run.mean;
        run.firstHalfMisses = run.misses;
        run.firstHalfSeconds = run.totalSeconds;
    }
    return block;
}

std::optional<double> Rules::secondHalfMean() const {
    if (taskCount_ <= 0 || flights_.empty()) return std::nullopt;
    // The tasks after the first half, which for an odd count are more than half of them.
    return runtime::meanOver(figures_.totalSeconds - figures_.firstHalfSeconds, taskCount_ - halfTasks_);
}

}  // namespace saucer
