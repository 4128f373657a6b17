#include "exercises/6dots/rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numeric>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6dots/score.h"
#include "runtime/run/ending.h"
#include "runtime/run/require.h"
#include "runtime/run/tally.h"
#include "runtime/run/texts.h"

namespace dots {
namespace {

constexpr int maxX = 639;
constexpr int maxY = 479;

double unit(base::Random& random) {
    return static_cast<float>(random.unit());
}

/// A whole number below `range`, drawn in single precision.
int below(base::Random& random, int range) {
    return static_cast<int>(std::floor(range * unit(random)));
}

/// Lays the points out in rows from the bottom up; nothing when they reach into the heading.
std::optional<std::vector<platform::Point>> rows(int count, int radius, int gap, const std::function<int()>& spread) {
    std::vector<platform::Point> points;
    int rowBase = maxY;
    int minY = maxY;
    bool firstRow = true;
    for (int index = 0; index < count; ++index) {
        platform::Point point;
        if (index == 0) {
            point.x = spread() + radius;
        } else {
            point.x = spread() + points.back().x + 2 * radius + gap + leastGap;
            if (point.x >= maxX - radius) {
                firstRow = false;
                point.x = spread() + radius;
                rowBase = minY;
            }
        }
        point.y = firstRow ? rowBase - radius - spread() : rowBase - 2 * radius - gap - spread() - leastGap;
        if (point.y < topMargin + radius) return std::nullopt;
        minY = std::min(minY, point.y);
        points.push_back(point);
    }
    if (minY <= topMargin + radius) return std::nullopt;
    return points;
}

long long squaredDistance(platform::Point a, platform::Point b) {
    const long long dx = a.x - b.x;
    const long long dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

std::optional<int> layoutSpacing(int count, int radius) {
    for (int spacing = base::toInt(std::sqrt(268800.0 / count)); spacing >= 1; --spacing) {
        if (rows(count, radius, spacing, [] { return 0; })) return spacing;
    }
    return std::nullopt;
}

std::vector<platform::Point> placePoints(const Parameters& parameters, base::Random& random) {
    const int count = parameters.pointCount();
    const int radius = parameters.radius;
    const double spreadPercent = 100 - 100 * parameters.spreadFactor;
    const int extraGap = base::toInt(parameters.spacing * spreadPercent / 100);
    int randomRange = base::toInt((parameters.spacing - extraGap) * 1.5);
    std::optional<std::vector<platform::Point>> points;
    // With no range left, every gap is at most that of the fixed layout, which fits.
    while (!(points = rows(count, radius, extraGap, [&] { return below(random, randomRange); }))) {
        runtime::require(randomRange >= 2, "the points do not fit the play area");
        --randomRange;
    }

    // Each next label goes to the nearest, second or third nearest point not yet labelled, as the options allow.
    std::vector<platform::Point>& placed = *points;
    if (count < 2) return placed;
    std::swap(placed[0], placed[below(random, count - 1)]);
    for (int next = 1; next < count - 1; ++next) {
        std::vector<int> candidates(count - next);
        std::iota(candidates.begin(), candidates.end(), next);
        std::ranges::stable_sort(candidates, {},
                                 [&](int candidate) { return squaredDistance(placed[next - 1], placed[candidate]); });
        int rank = 1;
        if (next + 1 < count - 5) {
            do rank = below(random, 3) + 1;
            while (!parameters.options.has(static_cast<Option>(rank)));
        }
        std::swap(placed[next], placed[candidates[rank - 1]]);
    }
    return placed;
}

Task::Click Task::click(int point) {
    Click result;
    const int hit = point + 1;
    if (startPending_) {
        startPending_ = false;
        if (hit != 1) {
            ++startErrors_;
            if (options_.has(Option::StartAtOne)) {
                result.refusedStart = true;
                startPending_ = true;
            }
        }
        ++clicks_;
        if (startPending_) return result;
        current_ = hit;
        path_ = {hit};
        result.ring = point;
        return result;
    }
    if (hit != current_) {
        bool forward = false;
        bool back = false;
        for (size_t step = 0; step + 1 < path_.size(); ++step) {
            const int a = std::abs(path_[step]);
            const int b = std::abs(path_[step + 1]);
            forward = forward || (a == current_ && b == hit);
            back = back || (a == hit && b == current_);
        }
        // A pair of points is linked at most once in each direction.
        if (!forward) {
            result.link = Link{current_ - 1, point, back};
            ++clicks_;
            path_.push_back(back ? -hit : hit);
            result.full = static_cast<int>(path_.size()) >= 2 * count_;
            current_ = hit;
        }
    }
    result.ring = current_ - 1;
    return result;
}

Task::Verdict Task::verdict() const {
    Verdict verdict{.started = !startPending_, .clicks = clicks_, .startErrors = startErrors_};
    if (!startPending_) verdict.startPoint = std::abs(path_.front()) - 1;
    const bool direction = options_.has(Option::Direction);
    std::vector<bool> linked(count_ + 1, false);
    for (size_t step = 0; step + 1 < path_.size(); ++step) {
        const int a = std::abs(path_[step]);
        const int b = std::abs(path_[step + 1]);
        const bool back = path_[step + 1] < 0;
        const Link link{a - 1, b - 1, back};
        if (b == a + 1) linked[a] = true;
        if (a == b + 1) {
            linked[b] = true;
            if (direction) verdict.wrongLinks.push_back({link, true});
        }
        if (std::abs(b - a) <= 1) {
            // Between neighbours, a second link of the pair is wrong where direction does not count.
            if (direction || !back) continue;
        }
        verdict.wrongLinks.push_back({link, false});
    }
    verdict.wrong = static_cast<int>(verdict.wrongLinks.size());
    for (int lower = 1; lower < count_; ++lower) {
        if (!linked[lower]) verdict.missingLinks.push_back(lower - 1);
    }
    verdict.missing = static_cast<int>(verdict.missingLinks.size()) + (startPending_ ? 1 : 0);
    verdict.percent = base::toInt(static_cast<float>(verdict.right() * 100) / static_cast<float>(count_));
    return verdict;
}

runtime::Answer judged(const Task::Verdict& verdict) {
    return {.right = verdict.faultless(),
            .value = verdict.percent,
            .counts = {{clicked, verdict.clicks},
                       {linkedWrongly, verdict.wrong},
                       {wrongStarts, verdict.startErrors},
                       {linksMissing, verdict.missing}},
            .rightCount = verdict.right(),
            .wrongCount = verdict.wrong + verdict.missing};
}

void storeScore(runtime::Legend& legend, const runtime::Tally& tally, const Parameters& parameters) {
    const double penalty = parameters.errorPenalty;
    const int startPenalty = parameters.startPenalty();
    const int points = parameters.pointCount();
    const auto score = [&](const runtime::Totals& part) {
        return (part.wrong * penalty + part.seconds + part.counts[wrongStarts] * startPenalty) / (part.tasks * points);
    };
    const runtime::Totals& all = tally.all();
    if (all.tasks <= 0) return;  // no task: nothing was measured
    legend.setScore(score(all));
    const std::optional<runtime::Tally::Halves> halves = tally.halves();
    if (!halves) return;  // a run of one task has no halves
    legend.setHalfScores(score(halves->first), score(halves->second));
    legend.set(wrongLinks, static_cast<int>(all.counts[linkedWrongly]));
    legend.set(missingLinks, static_cast<int>(all.counts[linksMissing]));
}

std::vector<std::string> feedbackLines(const runtime::Tally& tally, const Parameters& parameters) {
    const runtime::TextBlock& texts = parameters.texts;
    const auto number = [](double value) { return base::numberText(value); };
    const runtime::Totals& all = tally.all();
    const int points = parameters.pointCount();
    const double secondsPerPoint = all.tasks <= 0
                                       ? formats::notMeasured
                                       : std::min(all.seconds / (points * all.tasks), runtime::longestStoredTime);
    return {runtime::fillIn(texts[Text::FilePoints], number(points * all.tasks)),
            runtime::fillIn(texts[Text::FileClicks], number(all.counts[clicked])),
            base::replace(runtime::fillIn(texts[Text::FileCounts], number(all.right),
                                          number(all.counts[linkedWrongly] + all.counts[wrongStarts])),
                          "|", number(all.counts[linksMissing])),
            runtime::fillIn(texts[Text::FileSeconds], number(base::ROUNDX(secondsPerPoint, 2)))};
}

}  // namespace dots
