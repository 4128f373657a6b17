#include "exercises/6region/districts.h"

#include <cmath>

#include "base/number.h"
#include "runtime/run/require.h"

namespace region {
namespace {

constexpr int mostDraws = 100000;

struct Point {
    double x = 0;
    double y = 0;
};

/// Keeps the part of the polygon on the side of the bisector of s and t that is nearer to s.
std::vector<Point> clipToNearer(const std::vector<Point>& polygon, Pixel s, Pixel t) {
    const double mx = (s.x + t.x) / 2.0;
    const double my = (s.y + t.y) / 2.0;
    const double nx = t.x - s.x;
    const double ny = t.y - s.y;
    const auto side = [&](const Point& p) { return (p.x - mx) * nx + (p.y - my) * ny; };
    std::vector<Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % polygon.size()];
        const double sp = side(p);
        const double sq = side(q);
        if (sp <= 0) kept.push_back(p);
        if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
            const double f = sp / (sp - sq);
            kept.push_back({p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)});
        }
    }
    return kept;
}

}  // namespace

int turn(Pixel p1, Pixel p2, Pixel p3) {
    const long long s = static_cast<long long>(p1.x + p2.x) * (p2.y - p1.y) +
                        static_cast<long long>(p2.x + p3.x) * (p3.y - p2.y) +
                        static_cast<long long>(p1.x + p3.x) * (p1.y - p3.y);
    return (s > 0) - (s < 0);
}

std::vector<Pixel> placeSeeds(int count, const SeedArea& area, base::Random& random) {
    std::vector<Pixel> seeds;
    for (int i = 0; i < count; ++i) {
        for (int draws = 0;; ++draws) {
            runtime::require(draws < mostDraws, "the districts' dots cannot be placed apart");
            const Pixel candidate{base::toInt(area.left + random.unit() * area.width),
                                  base::toInt(area.top + random.unit() * area.height)};
            bool apart = true;
            for (const Pixel& other : seeds) {
                const double dx = candidate.x - other.x;
                const double dy = candidate.y - other.y;
                apart = apart && dx * dx + dy * dy >= area.leastSquaredDistance;
            }
            if (apart) {
                seeds.push_back(candidate);
                break;
            }
        }
    }
    return seeds;
}

std::vector<std::vector<Edge>> districtBorders(const std::vector<Pixel>& seeds, const MapRect& map) {
    std::vector<std::vector<Edge>> borders(seeds.size());
    for (size_t s = 0; s < seeds.size(); ++s) {
        std::vector<Point> cell{{1.0 * map.left, 1.0 * map.top},
                                {1.0 * map.right, 1.0 * map.top},
                                {1.0 * map.right, 1.0 * map.bottom},
                                {1.0 * map.left, 1.0 * map.bottom}};
        for (size_t t = 0; t < seeds.size() && !cell.empty(); ++t) {
            if (t != s) cell = clipToNearer(cell, seeds[s], seeds[t]);
        }
        const auto onFrame = [&](const Point& p, const Point& q) {
            constexpr double near = 0.01;
            const auto same = [&](double a, double b, double line) {
                return std::abs(a - line) < near && std::abs(b - line) < near;
            };
            return same(p.x, q.x, map.left) || same(p.x, q.x, map.right) || same(p.y, q.y, map.top) ||
                   same(p.y, q.y, map.bottom);
        };
        for (size_t i = 0; i < cell.size(); ++i) {
            const Point& p = cell[i];
            const Point& q = cell[(i + 1) % cell.size()];
            if (onFrame(p, q)) continue;
            const Edge edge{{base::toInt(p.x), base::toInt(p.y)}, {base::toInt(q.x), base::toInt(q.y)}};
            if (edge.a != edge.b) borders[s].push_back(edge);
        }
    }
    return borders;
}

}  // namespace region
