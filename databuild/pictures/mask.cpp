#include "databuild/pictures/mask.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace databuild {
namespace {

using platform::Point;
using platform::PointF;

constexpr double tolerance = 1.25;

/// Follows the cracks between inside and outside cells clockwise, from the top of `start` until it is back there.
Outline followEdge(const Mask& mask, Point start, Mask& topsDone) {
    // For each direction, the cell to the right of the crack that leaves a corner that way.
    constexpr std::array<Point, 4> rightCell{{{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}};
    Outline corners;
    Point corner = start;
    size_t direction = 0;
    do {
        if (direction == 0) topsDone[corner] = 1;
        corner = corner + neighbourSteps[direction];
        const size_t left = (direction + 3) % 4;
        const size_t next = !mask[corner + rightCell[direction]] ? (direction + 1) % 4
                            : mask[corner + rightCell[left]]     ? left
                                                                 : direction;
        if (next != direction) corners.emplace_back(corner);
        direction = next;
    } while (corner != start || direction != 0);
    return corners;
}

double distanceFromSegment(PointF point, PointF from, PointF to) {
    const PointF along = to - from;
    const PointF away = point - from;
    const double square = along.x * along.x + along.y * along.y;
    const double share = square == 0 ? 0 : std::clamp((away.x * along.x + away.y * along.y) / square, 0.0, 1.0);
    return std::hypot(away.x - share * along.x, away.y - share * along.y);
}

/// Appends those corners of `path` that matter, without its last one.
void simplify(std::span<const PointF> path, Outline& kept) {
    const auto stray = [&](PointF point) { return distanceFromSegment(point, path.front(), path.back()); };
    const auto farthest = std::ranges::max_element(path, {}, stray);
    if (stray(*farthest) <= tolerance) {
        kept.push_back(path.front());
        return;
    }
    simplify({path.begin(), farthest + 1}, kept);
    simplify({farthest, path.end()}, kept);
}

}  // namespace

Mask maskOf(const Cells& cells, int margin) {
    platform::Rect bounds;
    for (const Point cell : cells) bounds = bounds.united(platform::Rect::at(cell, {1, 1}));
    Mask mask(bounds.grown(margin));
    for (const Point cell : cells) mask[cell] = 1;
    return mask;
}

std::vector<Cells> holesOf(const Mask& mask) {
    std::vector<Cells> gaps = patchesOf<std::uint8_t>(mask, 1);
    gaps.erase(gaps.begin());
    return gaps;
}

Grid<float> distancesTo(const Mask& mask, std::uint8_t target) {
    const platform::Rect area = mask.area();
    Grid<float> distances(area);
    mask.forEach(
        [&](Point cell) { distances[cell] = mask[cell] == target ? 0 : static_cast<float>(area.width + area.height); });

    const auto sweep = [&](Point cell, int back) {
        float& distance = distances[cell];
        if (distance == 0) return;
        for (const Point step : {Point{back, 0}, Point{0, back}, Point{1, back}, Point{-1, back}}) {
            const float length = step.x != 0 && step.y != 0 ? std::numbers::sqrt2_v<float> : 1;
            if (area.contains(cell + step)) distance = std::min(distance, distances[cell + step] + length);
        }
    };
    const Point mirror{area.x + area.right() - 1, area.y + area.bottom() - 1};
    mask.forEach([&](Point cell) { sweep(cell, -1); });
    mask.forEach([&](Point cell) { sweep(mirror - cell, 1); });
    return distances;
}

std::vector<Outline> outlinesOf(const Mask& mask) {
    std::vector<Outline> outlines;
    Mask topsDone(mask.area());
    mask.forEach([&](Point cell) {
        if (!mask[cell] || mask[cell - Point{0, 1}] || topsDone[cell]) return;
        Outline corners = followEdge(mask, cell, topsDone);
        corners.push_back(corners.front());
        Outline kept;
        simplify(corners, kept);
        if (kept.size() >= 3) outlines.push_back(std::move(kept));
    });
    return outlines;
}

}  // namespace databuild
