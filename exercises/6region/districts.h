#pragma once

#include <vector>

#include "base/random.h"

namespace region {

/// A place on the screen, in pixels.
struct Pixel {
    int x = 0;
    int y = 0;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

/// The map, edges included.
struct MapRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

/// Where seeds may lie, and how close they may come: as a squared distance in pixels.
struct SeedArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double leastSquaredDistance = 2500;
};

/// Seeds drawn at random in the area, each apart from the others. Throws when they cannot be placed.
std::vector<Pixel> placeSeeds(int count, const SeedArea& area, base::Random& random);

/// A boundary segment of a district, clipped to the map.
struct Edge {
    Pixel a;
    Pixel b;
};

/// For each seed the edges of its district (the points nearer to it than to any other seed) that are not on the
/// map's frame. A boundary between two districts appears in the lists of both.
std::vector<std::vector<Edge>> districtBorders(const std::vector<Pixel>& seeds, const MapRect& map);

/// The sign of the turn p1, p2, p3: twice the signed area of the triangle, as -1, 0 or 1.
int turn(Pixel p1, Pixel p2, Pixel p3);

}  // namespace region
