#include "exercises/6shapes/triangle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace shapes {
namespace {

using enum Measure;
using std::numbers::pi;

void give(TriangleTask& task, Measure first, int firstLength, Measure second, int secondLength) {
    task[first] = {static_cast<double>(firstLength), Role::Given1};
    task[second] = {static_cast<double>(secondLength), Role::Given2};
}

double squareOf(const Segment& segment) {
    return segment.length * segment.length;
}

void posePythagoras(TriangleTask& task, base::Random& random) {
    if (task.variant == 0) {
        const int a = random.between(4, 9);
        give(task, A, a, B, random.between(4, 9));
        task[C] = {std::sqrt(squareOf(task[A]) + squareOf(task[B])), Role::Asked};
    } else {
        const Measure leg = task.variant == 1 ? A : B;
        const int length = random.between(4, 6);
        give(task, leg, length, C, length + random.between(3, 8));
        task[leg == A ? B : A] = {std::sqrt(squareOf(task[C]) - squareOf(task[leg])), Role::Asked};
    }
    task[P].length = squareOf(task[A]) / task[C].length;
    task[Q].length = squareOf(task[B]) / task[C].length;
    task[H].length = std::sqrt(task[P].length * task[Q].length);
}

void poseAltitudeTheorem(TriangleTask& task, base::Random& random) {
    const int shortest = task.variant == 0 ? 4 : 3;
    const int first = random.between(shortest, shortest + 4);
    const int second = random.between(shortest, shortest + 4);
    if (task.variant == 0) {
        give(task, P, first, H, second);
        task[Q] = {squareOf(task[H]) / first, Role::Asked};
    } else if (task.variant == 1) {
        give(task, P, first, Q, second);
        task[H] = {std::sqrt(first * second), Role::Asked};
    } else {
        give(task, H, first, Q, second);
        task[P] = {squareOf(task[H]) / second, Role::Asked};
    }
    task[C].length = task[P].length + task[Q].length;
    task[A] = {std::sqrt(task[C].length * task[P].length), Role::Plain};
    task[B] = {std::sqrt(squareOf(task[C]) - squareOf(task[A])), Role::Plain};
}

/// The two leg theorems mirror each other.
struct Side {
    Measure leg, part, otherLeg, otherPart;
    int longestGiven;
    int longestExcess;
};

Side sideOf(TaskType type) {
    return type == TaskType::LegTheoremA ? Side{A, P, B, Q, 9, 5} : Side{B, Q, A, P, 8, 6};
}

void poseLegTheorem(TriangleTask& task, base::Random& random) {
    const Side side = sideOf(task.type);
    if (task.variant == 0) {
        const int leg = random.between(4, 9);
        give(task, side.leg, leg, side.part, leg - random.between(1, leg / 2));
        task[C] = {leg * leg / task[side.part].length, Role::Asked};
    } else {
        const int given = random.between(4, side.longestGiven);
        give(task, task.variant == 1 ? side.leg : side.part, given, C, given + random.between(2, side.longestExcess));
        if (task.variant == 1) {
            task[side.part] = {given * given / task[C].length, Role::Asked};
        } else {
            task[side.leg] = {std::sqrt(given * task[C].length), Role::Asked};
        }
    }
    task[side.otherLeg] = {std::sqrt(squareOf(task[C]) - squareOf(task[side.leg])), Role::Plain};
    task[side.otherPart].length = task[C].length - task[side.part].length;
    task[H] = {std::sqrt(task[P].length * task[Q].length), Role::Plain};
    task.pqApart = true;
}

/// The measures that can be asked in place of the theorem's own unknown.
std::vector<Measure> furtherMeasures(const TriangleTask& task) {
    using ByVariant = std::array<std::vector<Measure>, 3>;
    if (task.type == TaskType::Pythagoras) return ByVariant{{{P, Q, H}, {Q, H}, {H, P}}}[task.variant];
    if (task.type == TaskType::AltitudeTheorem) return ByVariant{{{B, C}, {A, B}, {A, C}}}[task.variant];
    const Side side = sideOf(task.type);
    return ByVariant{{{side.otherLeg, side.otherPart}, {}, {H, side.otherLeg}}}[task.variant];
}

void askFurther(TriangleTask& task, base::Random& random) {
    const std::vector<Measure> candidates = furtherMeasures(task);
    if (candidates.empty()) return;
    const Measure asked = random.pick(candidates);
    const bool asksPart = asked == P || asked == Q;

    Segment& unknown = *std::ranges::find(task.segments, Role::Asked, &Segment::role);
    unknown.role = Role::Plain;
    if (task.type == TaskType::Pythagoras) {
        task[H].role = Role::Plain;
        task.pqApart = asksPart;
    } else if (task.type == TaskType::AltitudeTheorem && &unknown != &task[H]) {
        unknown.role = Role::Hidden;
        task[C].role = Role::Plain;
        task.pqApart = true;
    } else if (asksPart) {
        // The two parts take the place of the hypotenuse.
        task[C].role = Role::Hidden;
        task.pqApart = false;
    }
    task[asked].role = Role::Asked;
}

/// The place rounded to whole design units, to test it against the blocks of the layout.
runtime::DesignPoint wholeUnits(runtime::DesignPoint place) {
    return {std::nearbyint(place.x), std::nearbyint(place.y)};
}

/// Whether a side, or the label beside it, would run into the question or the sketch of the help.
bool crossesTexts(runtime::DesignPoint from, runtime::DesignPoint to) {
    constexpr runtime::DesignRect question{225, 305, 180, 55};
    constexpr runtime::DesignRect sketch{395, 25, 115, 80};
    constexpr int steps = 100;
    for (int step = 0; step <= steps; ++step) {
        const runtime::DesignPoint at = wholeUnits(partWay(from, to, 1.0 * step / steps));
        if (question.contains(at) || sketch.contains(at)) return true;
    }
    return false;
}

/// Places the corners; false if the triangle does not fit into its part of the screen.
bool comp3eck(TriangleTask& task, bool randomTurn, base::Random& random) {
    const double angleAtB = std::atan(task[B].length / task[A].length);
    task.turnAngle = randomTurn ? 2 * pi * random.unit() : angleAtB + pi / 2;
    const runtime::DesignPoint toC = stepFrom(runtime::DesignPoint{}, unitLength * task[A].length, task.turnAngle);
    const runtime::DesignPoint toA =
        stepFrom(runtime::DesignPoint{}, unitLength * task[C].length, task.turnAngle - angleAtB);
    task.ptB = triangleCentre - runtime::DesignPoint{(toA.x + toC.x) / 3, (toA.y + toC.y) / 3};
    task.ptA = task.ptB + toA;
    task.ptC = task.ptB + toC;

    if (crossesTexts(task.ptA, task.ptB) || crossesTexts(task.ptB, task.ptC) || crossesTexts(task.ptC, task.ptA)) {
        return false;
    }
    constexpr runtime::DesignRect window{6, 6, 444, 354};
    return std::ranges::all_of(std::array{task.ptA, task.ptB, task.ptC},
                               [&](runtime::DesignPoint corner) { return window.contains(wholeUnits(corner)); });
}

}  // namespace

double TriangleTask::solution() const {
    return std::ranges::find(segments, Role::Asked, &Segment::role)->length;
}

TriangleTask makeTriangleTask(TaskType type, const Parameters& parameters, base::Random& random) {
    const base::Flags<AltitudeBit> bits(parameters.typeMask);
    const bool withAltitude =
        bits.has(AltitudeBit::WithAltitude) && (!bits.has(AltitudeBit::OnlyHalfOfTheTime) || random.chance(0.5));
    const int variant = random.below(3);
    const auto pose = type == TaskType::Pythagoras        ? posePythagoras
                      : type == TaskType::AltitudeTheorem ? poseAltitudeTheorem
                                                          : poseLegTheorem;
    while (true) {
        TriangleTask task{.type = type, .variant = variant, .withAltitude = withAltitude};
        pose(task, random);
        if (withAltitude) askFurther(task, random);
        if (comp3eck(task, parameters.options.has(Option::RandomTurn), random)) return task;
    }
}

}  // namespace shapes
