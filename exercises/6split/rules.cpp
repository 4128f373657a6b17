#include "exercises/6split/rules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "base/number.h"
#include "exercises/6split/score.h"
#include "runtime/run/ending.h"

namespace split {
namespace {

constexpr double maxX = 639;
constexpr double maxY = 479;

/// A whole number from 1 to n, from a draw of single precision.
int randomInt(base::Random& random, int n) {
    return static_cast<int>(n * static_cast<float>(random.unit())) + 1;
}

double unit(base::Random& random) {
    return static_cast<float>(random.unit());
}

}  // namespace

int LineMaker::draw(const Choices& choices) {
    if (choices.count == 1) return choices.last;
    int number = 0;
    do number = randomInt(random_, choices.last + 2) - 1;
    while (!choices.allows(number));
    return number;
}

const DesignLine& LineMaker::next(bool newLine) {
    if (drawn_ && !newLine) return line_;
    drawn_ = true;
    DesignLine line{.markCount = draw(parameters_.marks) + 1};
    const Choices& types = parameters_.lineTypes;
    if (types.count == 1) {
        line.type = static_cast<LineType>(types.last);
    } else {
        int type = 0;
        do type = randomInt(random_, types.last + 1) - 1;
        while (!types.allows(type));
        line.type = static_cast<LineType>(type);
    }
    const double r1 = unit(random_);
    const double r2 = unit(random_);
    const double r3 = unit(random_);
    using base::toInt;
    if (line.type == LineType::Level) {
        line.startX = toInt(0.1 * maxX + 0.1 * maxX * r1);
        line.startY = toInt(0.5 * maxY - 0.25 * maxY * r2);
        line.length = toInt(0.44 * maxX * r3 + 0.3 * maxX);
    } else {
        line.startX =
            line.type == LineType::Upright ? toInt(0.3 * maxX * r1 + 0.2 * maxX) : toInt(0.2 * maxX * r1 + 0.15 * maxX);
        if (line.type == LineType::RisingLeft) line.startX = static_cast<int>(maxX) - line.startX;
        line.startY = toInt(0.75 * maxY - 0.1 * maxY * r2);
        line.length = toInt(0.4 * maxY * r3 + 0.2 * maxY);
    }
    line.length = std::min(parameters_.maxLineLength, line.length);
    lengthSum_ += line.length;
    const int parts = line.markCount + 1;
    const int part = toInt(static_cast<float>(1.0 / parts) * line.length);
    line.length = parts * part + line.markCount - 1;
    line_ = line;
    return line_;
}

ScreenLine placeLine(const DesignLine& line, const runtime::Scale& scale) {
    using base::toInt;
    const int parts = line.markCount + 1;
    const int part = toInt(toInt(scale.scaleMin(line.length)) / static_cast<double>(parts));
    ScreenLine placed{.type = line.type, .markCount = line.markCount, .length = parts * part, .part = part};
    // The marks are judged in whole screen pixels along the line, so the line is placed on them.
    const platform::PointF startPixel = scale.map({static_cast<double>(line.startX), static_cast<double>(line.startY)});
    placed.start = {toInt(startPixel.x), toInt(startPixel.y)};
    const int length = placed.length;
    switch (line.type) {
        case LineType::Level:
            placed.end = placed.start + platform::Point{length, 0};
            break;
        case LineType::Upright:
            placed.end = placed.start + platform::Point{0, -length};
            break;
        case LineType::RisingRight:
            placed.end = placed.start + platform::Point{length, -length};
            break;
        case LineType::RisingLeft:
            // Drawn from its lower right end, then taken from the upper left one, so that x grows along every line
            // but the upright one.
            placed.end = placed.start;
            placed.start = placed.end + platform::Point{-length, -length};
            break;
    }
    return placed;
}

std::optional<platform::Point> ScreenLine::moved(platform::Point pointer, int dx, int dy) const {
    const auto along = [&](int d, int sign) -> std::optional<platform::Point> {
        if (pointer.x + d < start.x || pointer.x + d > end.x) return std::nullopt;
        return platform::Point{pointer.x + d, pointer.y + sign * d};
    };
    switch (type) {
        case LineType::Level:
            return along(dx, 0);
        case LineType::Upright:
            if (pointer.y + dy < end.y || pointer.y + dy > start.y) return std::nullopt;
            return platform::Point{pointer.x, pointer.y + dy};
        case LineType::RisingRight:
            return along(dx - dy, -1);
        case LineType::RisingLeft:
            return along(dx + dy, 1);
    }
    return std::nullopt;
}

std::vector<platform::Point> ScreenLine::rightMarks() const {
    std::vector<platform::Point> marks;
    const double parts = markCount + 1;
    for (int mark = 1; mark <= markCount; ++mark) {
        marks.push_back({base::toInt(start.x + (end.x - start.x) * mark / parts),
                         base::toInt(start.y - mark * (start.y - end.y) / parts)});
    }
    return marks;
}

int ScreenLine::deviation(std::vector<platform::Point> marks) const {
    std::vector<int> xs;
    std::vector<int> ys;
    for (const platform::Point mark : marks) {
        xs.push_back(mark.x);
        ys.push_back(mark.y);
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys, std::greater());
    int sum = 0;
    for (int mark = 1; mark <= static_cast<int>(marks.size()); ++mark) {
        sum += type == LineType::Upright ? std::abs(ys[mark - 1] - (start.y - mark * part))
                                         : std::abs(xs[mark - 1] - (start.x + mark * part));
    }
    return sum;
}

Judged judge(const ScreenLine& line, const std::vector<platform::Point>& marks, int passPercent,
             const runtime::Scale& scale) {
    Judged judged{.deviation = line.deviation(marks)};
    judged.percent = 100 * judged.deviation / line.halfLineMarks();
    judged.passed = judged.percent <= passPercent;
    judged.counts = {{marksSet, line.markCount}, {scaledDeviation, scale.scaleMin(judged.deviation)}};
    return judged;
}

void store(runtime::Legend& legend, const runtime::Tally& tally, double lengthSum) {
    using formats::notMeasuredReal;
    const runtime::Totals& all = tally.all();
    if (all.tasks == 0) return;
    const std::optional<runtime::Tally::Halves> halves = tally.halves();
    const std::optional<runtime::Totals> first = halves ? std::optional(halves->first) : std::nullopt;
    const runtime::Totals& second = halves ? halves->second : all;
    const auto percent = [](const runtime::Totals& part) { return part.points / part.tasks; };
    const auto perMark = [](double sum, const runtime::Totals& part) { return sum / part.counts[marksSet]; };

    const std::optional<double> firstHalfPercent = first ? std::optional(percent(*first)) : std::nullopt;
    const double secondHalfPercent = percent(second);
    if (const auto score = runtime::meanOfHalves(firstHalfPercent, secondHalfPercent)) legend.setScore(*score);
    legend.setHalfScores(firstHalfPercent.value_or(formats::notMeasured), secondHalfPercent);

    legend.set(meanLineLength, base::toInt(lengthSum / all.tasks));
    if (first && first->counts[marksSet] > 0) {
        legend.set(firstHalfDeviation, base::toInt(perMark(first->counts[scaledDeviation], *first)));
    }
    if (second.counts[marksSet] > 0) {
        legend.set(secondHalfDeviation, base::toInt(perMark(second.counts[scaledDeviation], second)));
    }

    const std::optional<double> firstHalfTime = first ? std::optional(first->seconds / first->tasks) : std::nullopt;
    const double secondHalfTime = second.seconds / second.tasks;
    legend.setHalfTimes(firstHalfTime.value_or(notMeasuredReal), secondHalfTime);
    if (first && first->counts[marksSet] > 0) legend.set(firstHalfTimePerMark, perMark(first->seconds, *first));
    if (second.counts[marksSet] > 0) legend.set(secondHalfTimePerMark, perMark(second.seconds, second));
    if (const auto mean = runtime::meanOfHalves(firstHalfTime, secondHalfTime)) {
        legend.setMeanTime(std::min(*mean, runtime::longestStoredTime));
    }
    if (all.counts[marksSet] > 0) {
        legend.setTimePerRight(std::min(perMark(all.seconds, all), runtime::longestStoredTime));
    }
}

}  // namespace split
