#include "exercises/6alike/figure.h"

#include <cmath>
#include <numbers>

#include "runtime/patterns/pen_walk.h"

namespace alike {
namespace {

constexpr double pi = std::numbers::pi;

int nearest(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void Figure::renew(base::Random& random, bool newColours) {
    steps = nearest(800 + 180 * random.unit());
    size = nearest(12 + 6 * random.unit());
    heading = 340 - 600 * random.unit();
    curvature = random.unit();
    leftBounce = 30 * random.unit();
    topBounce = 30 * random.unit();
    startX = (boxWidth - size - 1) * random.unit() + 1;
    startY = (boxHeight - size - 1) * random.unit() + 1;
    speed = static_cast<float>(2 * random.unit() + 1);
    const double first = random.unit();
    verticalFactor = 1.5 - first - 0.5 * random.unit();
    colourChange = nearest((steps - 450) * random.unit() + 300);
    if (newColours) {
        firstColour = random.unit() > 0.5 ? 3 : 2;
        secondColour = static_cast<int>(std::floor(12 * random.unit())) + 2;
    }
}

std::array<int, 4> Figure::frame() const {
    const int right = boxLeft + boxWidth - size;
    const int bottom = boxTop + boxHeight - size;
    return {boxLeft - 1, boxTop - 1, right + size + 1, bottom + size + 1};
}

std::vector<Square> Figure::path() const {
    const int right = boxLeft + boxWidth - size;
    const int bottom = boxTop + boxHeight - size;
    const runtime::PenCourse course{.curvature = curvature,
                                    .leftBounce = leftBounce,
                                    .topBounce = topBounce,
                                    .speed = speed,
                                    .verticalFactor = verticalFactor};
    const runtime::PenBox box{.left = static_cast<double>(boxLeft),
                              .top = static_cast<double>(boxTop),
                              .right = static_cast<double>(right),
                              .bottom = static_cast<double>(bottom)};
    runtime::Pen pen{.x = boxLeft + startX, .y = boxTop + startY, .heading = heading};
    int colour = firstColour;
    std::vector<Square> squares;
    squares.reserve(static_cast<size_t>(steps) + 1);
    for (int step = 0; step <= steps; ++step) {
        if (step == colourChange) colour = secondColour;
        squares.push_back({nearest(pen.x), nearest(pen.y), nearest(pen.x + size), nearest(pen.y + size), colour});
        runtime::stepPen(pen, course, box);
    }
    return squares;
}

void applyChange(Figure& figure, Change change, double leftCurvature, base::Random& random) {
    switch (change) {
        case Change::None:
            return;
        case Change::Flat:
            figure.verticalFactor = -0.1;
            figure.curvature = 0;
            // These radian values are taken as degrees: the path starts nearly level.
            figure.heading = random.unit() > 0.5 ? 3 * pi / 2 : pi / 2;
            return;
        case Change::NewPath:
            figure.renew(random, false);
            figure.curvature = leftCurvature != 0 ? 0 : 2 * pi / 360;
            return;
        case Change::Shorter:
            figure.colourChange -= 250;
            figure.leftBounce -= 10;
            if (figure.leftBounce < 0) figure.leftBounce = 20;
            figure.steps -= 300;
            if (figure.verticalFactor < 1) figure.verticalFactor += 0.3;
            return;
        case Change::Smaller:
            figure.size -= 5;
            if (figure.leftBounce < pi / 36) figure.leftBounce = pi / 18;
            if (figure.topBounce < pi / 36) figure.topBounce = pi / 18;
            return;
        case Change::Shifted:
            figure.startX -= 30;
            if (figure.startX < 0) figure.startX = 60;
            figure.startY -= 30;
            if (figure.startY < 0) figure.startY = 60;
            return;
    }
}

int ChangeSteps::note(bool right) {
    for (size_t i = history_.size() - 1; i > 0; --i) history_[i] = history_[i - 1];
    history_[0] = right ? 1 : 0;
    if (history_[0] == 0 && history_[1] == 0) {
        history_.fill(empty);
        if (kind_ > 1) --kind_;
        return -1;
    }
    bool allRight = true;
    for (int entry : history_) allRight = allRight && entry != 0 && entry != empty;
    if (allRight) {
        history_.fill(empty);
        if (kind_ < 5) ++kind_;
        return 1;
    }
    return 0;
}

}  // namespace alike
