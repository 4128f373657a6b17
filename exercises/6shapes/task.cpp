#include "exercises/6shapes/task.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "base/number.h"

namespace shapes {
namespace {

using std::numbers::pi;

constexpr int altitudeCodeOffset = 10;

TaskType chooseType(int typeMask, base::Random& random) {
    std::vector<TaskType> allowed;
    for (int bit = 0; bit < taskTypeCount; ++bit) {
        if (base::isBitSet(typeMask, bit)) allowed.push_back(static_cast<TaskType>(bit));
    }
    return allowed.empty() ? TaskType::WidthToCircumference : random.pick(allowed);
}

void giveMeasure(CircleTask& task, base::Random& random) {
    if (task.given == Text::Diameter) {
        task.givenValue = random.between(3, 10);
        task.radius = task.givenValue / 2.0;
    } else if (task.given == Text::Radius) {
        task.radius = task.givenValue = random.between(2, 5);
    } else if (task.given == Text::Circumference) {
        task.givenValue = random.between(11, 33);
        task.radius = task.givenValue / 2.0 / pi;
    } else {
        task.givenValue = random.between(9, 68);
        task.radius = std::sqrt(task.givenValue / pi);
    }
}

CircleTask makeCircleTask(TaskType type, base::Random& random) {
    using enum Text;
    const Text width = random.chance(0.5) ? Diameter : Radius;
    const std::pair<Text, Text> givenAndAsked[] = {{width, Circumference}, {width, Area}, {Circumference, width},
                                                   {Circumference, Area},  {Area, width}, {Area, Circumference}};
    const auto [given, asked] = givenAndAsked[static_cast<int>(type)];
    CircleTask task{.type = type, .given = given, .asked = asked, .turnAngle = 2 * pi * random.unit()};
    giveMeasure(task, random);
    return task;
}

}  // namespace

double CircleTask::solution() const {
    if (asked == Text::Radius) return radius;
    if (asked == Text::Diameter) return 2 * radius;
    return asked == Text::Circumference ? 2 * pi * radius : pi * radius * radius;
}

Task geomaufgabe(const Parameters& parameters, base::Random& random) {
    const TaskType type = chooseType(parameters.typeMask, random);
    if (type < TaskType::Pythagoras) return makeCircleTask(type, random);
    return makeTriangleTask(type, parameters, random);
}

double solutionOf(const Task& task) {
    return std::visit([](const auto& figure) { return figure.solution(); }, task);
}

int taskCode(const Task& task) {
    const auto* triangle = std::get_if<TriangleTask>(&task);
    if (!triangle) return static_cast<int>(std::get<CircleTask>(task).type);
    return static_cast<int>(triangle->type) + (triangle->withAltitude ? altitudeCodeOffset : 0);
}

float fnrund(double value) {
    const std::string text = base::str(value);
    const bool away = text.ends_with(".25") || text.ends_with(".35");
    return static_cast<float>(away ? base::ROUNDX(base::val(text), 1) : base::roundHalfEven(value * 10) / 10);
}

}  // namespace shapes
