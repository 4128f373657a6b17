#include "exercises/6steer/course.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number.h"

namespace steer {

Course makeCourse(const runtime::Scale& scale, base::Random& random, const CourseRequest& request) {
    // Three of the first four draws once shaped what is now drawn otherwise; they are kept so that a run seed gives
    // the same courses as before.
    draw(random);
    draw(random);
    const double bounce = 30 * draw(random);
    draw(random);

    Course course{.width = request.width, .tickSeconds = request.tickSeconds, .driftStep = request.driftStep};
    double angle = 0;
    double bend = 0;
    double swing = 0;
    double edge = 0;
    const double freeRoom = maxX - maxY / 2;
    if (request.level) {
        const int level = *request.level;
        course.driftStep = 1;
        course.width = 38 - 2 * level;
        if (!request.pointerMode) course.width *= 1.8;
        swing = level * draw(random) * 0.26 + 0.4;
        bend = (level - 1) * 0.2;
        edge = level == 1 ? 150 * draw(random) + 160 : course.width + draw(random) * (freeRoom - 2 * course.width);
        if (level < 6) {
            angle = 10 * level * draw(random) + 70;
            course.tickSeconds = 0.06;
        } else {
            // From level 6 on the course leans clearly to one side, and the raft drifts faster.
            angle = draw(random) < 0.5 ? 60 - 30 * draw(random) : 30 * draw(random) + 120;
            course.tickSeconds = 0.04;
            course.driftStep = 2;
        }
    } else {
        angle = 100 * draw(random) + 40;
        edge = course.width + draw(random) * (freeRoom - 2 * course.width);
        bend = draw(random);
        bend += draw(random);
        swing = 2 * draw(random) + 0.6;
    }
    const double edgeMin = base::roundHalfEven(scale.scaleX(12));
    const bool constant = request.pointerMode && request.constantWidth;
    const double minWidth = constant ? 4 * course.width : course.width;
    if (request.pointerMode && !request.directions.empty()) {
        const auto index = static_cast<size_t>(draw(random) * static_cast<double>(request.directions.size()));
        course.direction = request.directions[std::min(index, request.directions.size() - 1)];
    }

    const bool vertical = course.vertical();
    const bool backwards = course.direction == Direction::Up || course.direction == Direction::Left;
    // The course is laid out in screen pixels, a line across it for each line of the screen, so that it has no gaps
    // on any screen and its banks are exact pixels to run into.
    const platform::PointF fieldStartPixel = scale.map({0, 0});
    const platform::PointF fieldEndPixel = scale.map({640, 480});
    const double near = vertical ? fieldStartPixel.y : fieldStartPixel.x;
    const double far = vertical ? fieldEndPixel.y : fieldEndPixel.x;
    const double extra = constant ? 0 : (vertical ? scale.scaleY(480) / 2 : scale.scaleX(640) / 3);
    const double shrink = extra / (far - near);
    const double unit = vertical ? scale.scaleY(1) : scale.scaleX(1);
    const double farLimit = vertical ? clearCornerLeft : maxY;
    const double low = vertical ? edgeMin : std::max(edgeMin, clearCornerBottom);
    const int first = static_cast<int>(base::roundHalfEven(backwards ? far : near));
    const int last = static_cast<int>(base::roundHalfEven(backwards ? near : far));
    const int step = backwards ? -1 : 1;

    double widening = extra;
    double startAt = 0;
    for (int line = first;; line += step) {
        const double radians = angle * 2 * std::numbers::pi / 360;
        angle += bend / unit;
        edge += swing * std::cos(radians) / unit;
        widening -= shrink;
        const double edgeMax = base::roundHalfEven(farLimit - minWidth - widening / scale.scaleX(1) - scale.scaleX(12));
        if (edge < low) {
            edge = low;
            angle = -bounce;
        }
        if (edge > edgeMax) {
            edge = edgeMax - 1;
            angle = bounce + 180;
        }
        while (angle < -360) angle += 360;
        const auto across = [&](double design) { return vertical ? scale.mapX(design) : scale.mapY(design); };
        if (line == first) startAt = base::roundHalfEven(across(edge + minWidth / 2) + widening / 2);
        const double from = across(edge);
        const double to = across(edge + minWidth) + widening;
        const double at = line;
        course.linePixels.push_back(vertical ? std::pair{platform::PointF{from, at}, platform::PointF{to, at}}
                                             : std::pair{platform::PointF{at, from}, platform::PointF{at, to}});
        if (line == last) break;
    }

    const int start = base::toInt(startAt);
    const platform::PointF lastPixel = scale.map({maxX, maxY});
    switch (course.direction) {
        case Direction::Up:
            course.startPixel = {start, base::toInt(lastPixel.y)};
            break;
        case Direction::Down:
            course.startPixel = {start, base::toInt(fieldStartPixel.y)};
            break;
        case Direction::Right:
            course.startPixel = {base::toInt(fieldStartPixel.x), start};
            break;
        case Direction::Left:
            course.startPixel = {base::toInt(lastPixel.x), start};
            break;
    }
    return course;
}

double progress(const runtime::Scale& scale, Direction direction, platform::PointF raftPixel) {
    const platform::PointF firstPixel = scale.map({0, 0});
    const platform::PointF lastPixel = scale.map({maxX, maxY});
    const double height = lastPixel.y - firstPixel.y;
    const double width = lastPixel.x - firstPixel.x;
    double percent = 0;
    switch (direction) {
        case Direction::Up:
            percent = (lastPixel.y - raftPixel.y) / height * 100;
            break;
        case Direction::Down:
            percent = (raftPixel.y - firstPixel.y) / height * 100;
            break;
        case Direction::Right:
            percent = (raftPixel.x - firstPixel.x) / width * 100;
            break;
        case Direction::Left:
            percent = (lastPixel.x - raftPixel.x) / width * 100;
            break;
    }
    return std::clamp(percent, 0.0, 100.0);
}

int nextLevel(int level, double percent) {
    if (percent > 98) ++level;
    if (percent < 70) --level;
    return std::clamp(level, 1, 9);
}

}  // namespace steer
