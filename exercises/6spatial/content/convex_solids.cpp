#include <algorithm>
#include <cmath>
#include <set>

#include "shapes.h"

namespace spatial {
namespace {

/// The corners of a side, going round its outward normal.
std::vector<int> inOrder(std::vector<int> corners, const std::vector<Vector>& points, Vector normal) {
    Vector middle;
    for (const int corner : corners) middle = middle + points[corner] * (1.0 / corners.size());
    const Vector across = points[corners.front()] - middle;
    const Vector along = cross(normal, across);
    std::ranges::sort(corners, {}, [&](int corner) {
        return std::atan2(dot3(points[corner] - middle, along), dot3(points[corner] - middle, across));
    });
    return corners;
}

/// The coordinates are whole numbers, so that the tests for lying in a plane are exact.
Solid hullOf(const std::vector<Vector>& points) {
    Solid solid{.points = points};
    std::set<std::vector<int>> found;
    const auto tryPlane = [&](Vector base, Vector normal) {
        std::vector<int> corners;
        for (int index = 0; index < std::ssize(points); ++index) {
            const double height = dot3(points[index] - base, normal);
            if (height > 0) return;
            if (height == 0) corners.push_back(index);
        }
        if (length(normal) == 0 || !found.insert(corners).second) return;
        const int slot = firstSolidSlot + static_cast<int>(solid.faces.size());
        solid.faces.push_back({.corners = inOrder(corners, points, normal), .slot = slot});
    };
    for (const Vector a : points) {
        for (const Vector b : points) {
            for (const Vector c : points) tryPlane(a, cross(b - a, c - a));
        }
    }
    return solid;
}

/// An outline at the front and at the back.
Solid prism(std::vector<Vector> outline, double depth) {
    for (const Vector corner : std::vector(outline)) outline.push_back(corner + Vector{0, 0, depth});
    return hullOf(outline);
}

/// Points above a rectangular floor.
Solid onFloor(double width, double depth, std::vector<Vector> above) {
    above.insert(above.end(), {{0, 0, 0}, {width, 0, 0}, {width, 0, depth}, {0, 0, depth}});
    return hullOf(above);
}

}  // namespace

std::vector<Solid> convexSolids() {
    return {
        prism({{0, 0}, {9, 0}, {0, -5}}, 4),                                                          // wedge
        prism({{0, 0}, {8, 0}, {8, -3}, {2, -8}, {0, -6}}, 5),                                        // house
        onFloor(8, 5, {{2, -8, 1}}),                                                                  // leaning pyramid
        prism({{0, 0}, {10, 0}, {4, -4}, {0, -4}}, 5),                                                // ramp
        onFloor(4, 3, {{0, -10, 0}, {4, -7, 0}, {4, -5, 3}, {0, -8, 3}}),                             // cut post
        onFloor(9, 6, {{1, -5, 1}, {4, -5, 1}, {4, -5, 3}, {1, -5, 3}}),                              // stump
        onFloor(9, 4, {{0, -6, 0}, {5, -6, 0}, {9, -2, 0}, {9, -6, 4}, {0, -6, 4}}),                  // chipped brick
        onFloor(10, 6, {{1, -5, 2}, {6, -5, 2}}),                                                     // tent
        prism({{0, 0}, {6, 0}, {10, -3}, {10, -5}, {0, -4}}, 3),                                      // boat
        onFloor(4, 4, {{0, -6, 0}, {4, -6, 0}, {4, -6, 4}, {0, -6, 4}, {0, -11, 1}}),                 // tower
        hullOf({{0, 0, 0}, {5, 0, 0}, {6, 0, 4}, {0, 0, 5}, {2, -8, 2}, {3, 3, 2}}),                  // crystal
        hullOf({{0, 0, 0}, {0, -4, 0}, {0, -4, 6}, {0, 0, 6}, {10, 0, 1}, {10, 0, 3}, {-3, -1, 2}}),  // chisel
    };
}

}  // namespace spatial
