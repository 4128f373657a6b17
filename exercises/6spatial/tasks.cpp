#include "exercises/6spatial/tasks.h"

#include "runtime/run/session.h"

namespace spatial {
namespace {

/// Just enough to show three sides.
constexpr Pose quarterTurnTarget{10, 10, 10};

std::vector<Pose> viewsAround(Pose pose, const Parameters& parameters, base::Random& random) {
    const int wider = parameters.has(Option::WiderViews1) + parameters.has(Option::WiderViews2);
    const double spacing = 4.6 + 4.2 * wider;
    const int jitter = 2 + wider;
    const auto shifted = [&](double angle, int steps) { return angle + steps * spacing + random.between(1, jitter); };

    std::vector<Pose> views;
    for (int view = 1; view <= viewCount; ++view) {
        views.push_back({shifted(pose.x, view - 4), shifted(pose.y, view - 4), shifted(pose.z, 2 * view - 4)});
    }
    return views;
}

const Solid& solidFor(const std::vector<Solid>& solids, const runtime::Phase& phase, base::Random& random) {
    // Drawn even when it is not needed, so that a seed gives the same poses however many solids there are.
    const Solid& any = random.pick(solids);
    if (phase.practice) return solids.back();
    return phase.taskNo <= std::ssize(solids) ? solids[phase.taskNo - 1] : any;
}

}  // namespace

Task newTask(const Lesson& lesson, const runtime::Phase& phase, base::Random& random) {
    const Parameters& parameters = lesson.parameters;
    Task task{.solid = &solidFor(lesson.solids, phase, random), .target = quarterTurnTarget};
    if (!parameters.has(Option::QuarterTurns)) {
        task.target = {randomAngle(random), randomAngle(random), randomAngle(random)};
    }
    if (parameters.has(Option::Choice)) {
        task.views = viewsAround(task.target, parameters, random);
        task.rightView = random.below(viewCount);
        task.target = task.views[task.rightView];
    }
    return task;
}

Solid posed(Solid solid, Pose pose, const Parameters& parameters) {
    const double size = parameters.has(Option::Choice) ? 0.8 : 1;
    for (Vector& point : solid.points) point = point * size;
    if (parameters.has(Option::FreeAxis)) {
        rotateAxis(solid.points, freeAxis, pose.x);
        return solid;
    }

    // Turns about two axes reach every pose.
    const bool all = parameters.has(Option::TurnX) + parameters.has(Option::TurnY) + parameters.has(Option::TurnZ) >= 2;
    if (all || parameters.has(Option::TurnX)) rotateX(solid.points, pose.x);
    if (all || parameters.has(Option::TurnY)) rotateY(solid.points, pose.y);
    if (all || parameters.has(Option::TurnZ)) rotateZ(solid.points, pose.z);
    return solid;
}

double randomAngle(base::Random& random) {
    return 45 + 90 * random.below(3);
}

}  // namespace spatial
