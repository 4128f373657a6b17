// Writes the solid file and the names of its solids in each language: convex solids, every vertex listed, each face
// wound so that one turned to the viewer has a normal towards negative z.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/text.h"
#include "databuild/generator.h"
#include "exercises/6solid/solid.h"

namespace solid {
namespace {

struct Vector {
    double x = 0;
    double y = 0;
    double z = 0;

    Vector operator+(Vector o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector operator-(Vector o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector operator*(double f) const { return {x * f, y * f, z * f}; }
};

double dot(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector cross(Vector a, Vector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double length(Vector v) {
    return std::sqrt(dot(v, v));
}

/// The solids reach this far from their middle, well inside the picture's square.
constexpr double radius = 100;
constexpr double flat = 1e-6;

std::vector<Vector> scaled(const std::vector<Vector>& points) {
    double farthest = 0;
    for (const Vector p : points) farthest = std::max(farthest, length(p));
    std::vector<Vector> result;
    for (const Vector p : points) result.push_back(p * (radius / farthest));
    return result;
}

/// The corners of a face going round its outward normal, so that (p2 - p1) x (p3 - p2) points outwards.
std::vector<int> inOrder(std::vector<int> corners, const std::vector<Vector>& points, Vector normal) {
    Vector middle;
    for (const int c : corners) middle = middle + points[c] * (1.0 / static_cast<double>(corners.size()));
    const Vector across = points[corners.front()] - middle;
    const Vector along = cross(normal, across);
    std::ranges::sort(corners, {}, [&](int c) {
        return std::atan2(dot(points[c] - middle, along), dot(points[c] - middle, across));
    });
    return corners;
}

/// The faces of the convex hull: the planes through three points with every point on one side.
std::vector<std::vector<int>> hullFaces(const std::vector<Vector>& points) {
    const int n = static_cast<int>(points.size());
    std::set<std::vector<int>> seen;
    std::vector<std::vector<int>> faces;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            for (int k = j + 1; k < n; ++k) {
                Vector normal = cross(points[j] - points[i], points[k] - points[i]);
                if (length(normal) < flat) continue;
                normal = normal * (1 / length(normal));
                double lowest = 0;
                double highest = 0;
                for (const Vector p : points) {
                    const double height = dot(p - points[i], normal);
                    lowest = std::min(lowest, height);
                    highest = std::max(highest, height);
                }
                if (lowest < -flat && highest > flat) continue;
                if (highest > flat) normal = normal * -1;
                std::vector<int> on;
                for (int q = 0; q < n; ++q)
                    if (std::abs(dot(points[q] - points[i], normal)) < flat) on.push_back(q);
                if (!seen.insert(on).second) continue;
                faces.push_back(inOrder(on, points, normal));
            }
        }
    }
    return faces;
}

std::vector<Vector> ring(int count, double height, double turn = 0) {
    std::vector<Vector> points;
    for (int k = 0; k < count; ++k) {
        const double angle = 2 * std::numbers::pi * (k + turn) / count;
        points.push_back({std::cos(angle), height, std::sin(angle)});
    }
    return points;
}

std::vector<Vector> joined(std::vector<Vector> points, const std::vector<Vector>& more) {
    points.insert(points.end(), more.begin(), more.end());
    return points;
}

std::vector<Vector> prism(int n) {
    return joined(ring(n, -0.8), ring(n, 0.8));
}

std::vector<Vector> pyramid(int n) {
    return joined(ring(n, 0.7), {{0, -1, 0}});
}

std::vector<Vector> antiprism(int n) {
    return joined(ring(n, -0.6), ring(n, 0.6, 0.5));
}

std::vector<Vector> bipyramid(int n) {
    return joined(ring(n, 0), {{0, -1.3, 0}, {0, 1.3, 0}});
}

std::vector<Vector> cornersOfCube() {
    std::vector<Vector> points;
    for (const double x : {-1, 1})
        for (const double y : {-1, 1})
            for (const double z : {-1, 1}) points.push_back({x, y, z});
    return points;
}

/// The twelve points (0, ±a, ±b), (±a, ±b, 0), (±b, 0, ±a).
std::vector<Vector> goldenRectangles(double a, double b) {
    std::vector<Vector> points;
    for (const double sa : {-a, a})
        for (const double sb : {-b, b}) points.insert(points.end(), {{0, sa, sb}, {sa, sb, 0}, {sb, 0, sa}});
    return points;
}

struct Shipped {
    const char* label;
    std::vector<Vector> points;
    const char* english;
    const char* german;
};

std::vector<Shipped> shipped() {
    const double phi = (1 + std::sqrt(5.0)) / 2;
    return {
        {"tetra", {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}, "Tetrahedron", "Tetraeder"},
        {"cube", cornersOfCube(), "Cube", "Würfel"},
        {"octa", {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}, "Octahedron", "Oktaeder"},
        {"dodeca", joined(cornersOfCube(), goldenRectangles(1 / phi, phi)), "Dodecahedron", "Dodekaeder"},
        {"icosa", goldenRectangles(1, phi), "Icosahedron", "Ikosaeder"},
        {"prism3", prism(3), "Triangular prism", "Dreiseitiges Prisma"},
        {"prism5", prism(5), "Pentagonal prism", "Fünfseitiges Prisma"},
        {"prism6", prism(6), "Hexagonal prism", "Sechsseitiges Prisma"},
        {"prism7", prism(7), "Heptagonal prism", "Siebenseitiges Prisma"},
        {"prism8", prism(8), "Octagonal prism", "Achtseitiges Prisma"},
        {"pyr3", pyramid(3), "Triangular pyramid", "Dreiseitige Pyramide"},
        {"pyr4", pyramid(4), "Square pyramid", "Quadratische Pyramide"},
        {"pyr5", pyramid(5), "Pentagonal pyramid", "Fünfseitige Pyramide"},
        {"pyr6", pyramid(6), "Hexagonal pyramid", "Sechsseitige Pyramide"},
        {"pyr8", pyramid(8), "Octagonal pyramid", "Achtseitige Pyramide"},
        {"anti4", antiprism(4), "Square antiprism", "Quadratisches Antiprisma"},
        {"anti5", antiprism(5), "Pentagonal antiprism", "Fünfseitiges Antiprisma"},
        {"anti6", antiprism(6), "Hexagonal antiprism", "Sechsseitiges Antiprisma"},
        {"bipyr3", bipyramid(3), "Triangular bipyramid", "Dreiseitige Doppelpyramide"},
        {"bipyr4", bipyramid(4), "Square bipyramid", "Quadratische Doppelpyramide"},
    };
}

/// To a tenth of a design pixel: the hull is found before, on the exact points.
std::string number(double value) {
    std::string text = base::format("%.1f", value);
    if (text == "0.0" || text == "-0.0") return "0";
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

/// One block of the solid file: the counts, the points a line each, the faces, the end line.
std::vector<std::string> block(const Shipped& solid) {
    const std::vector<Vector> points = scaled(solid.points);
    const std::vector<std::vector<int>> faces = hullFaces(points);
    int corners = 0;
    for (const auto& face : faces) corners += static_cast<int>(face.size());
    const int edges = corners / 2;
    const int vertices = static_cast<int>(points.size());
    if (vertices - edges + static_cast<int>(faces.size()) != 2)
        throw base::Error(base::ErrorCode::InvalidCall, std::string(solid.label) + " is not a closed convex solid");
    std::vector<std::string> lines{base::format("%s,%zu,%d,%d,0,0,0,", solid.label, faces.size(), edges, vertices)};
    for (const Vector p : points) lines.push_back(number(p.x) + "," + number(p.y) + "," + number(p.z) + ",");
    std::string faceLine;
    for (const auto& face : faces) {
        faceLine += (faceLine.empty() ? "" : ",") + std::to_string(face.size());
        for (const int c : face) faceLine += "," + std::to_string(c + 1);
    }
    lines.push_back(faceLine);
    lines.push_back("*");
    return lines;
}

/// The program reads each block back as it would at a run; each face must be wound outwards, so that the one turned
/// to the viewer is drawn as the front.
void check(const Shipped& shipped, const std::vector<std::string>& lines) {
    std::string record;
    for (size_t i = 0; i + 1 < lines.size(); ++i) record += lines[i];
    const Solid read = parseSolid(record);
    const auto at = [&](int corner) {
        const Point3 p = read.points[static_cast<size_t>(corner)];
        return Vector{p.x - turningCentre.x, p.y - turningCentre.y, p.z - turningCentre.z};
    };
    for (const Face& face : read.faces) {
        const Vector winding =
            cross(at(face.corners[1]) - at(face.corners[0]), at(face.corners[2]) - at(face.corners[1]));
        if (dot(winding, at(face.corners[0])) <= 0)
            throw base::Error(base::ErrorCode::InvalidCall, std::string(shipped.label) + ": a face is wound inwards");
    }
}

}  // namespace
}  // namespace solid

void databuild::generate(Output& output) {
    const std::vector<solid::Shipped> solids = solid::shipped();
    // The count is followed by a blank, as the picture files' readers take it, the editor among them.
    std::vector<std::string> file{base::padRight(std::to_string(solids.size()), 3)};
    std::vector<std::string> english{"Solids"};
    std::vector<std::string> german{"Körper"};
    for (const solid::Shipped& shipped : solids) {
        const std::vector<std::string> lines = solid::block(shipped);
        solid::check(shipped, lines);
        file.insert(file.end(), lines.begin(), lines.end());
        english.emplace_back(shipped.english);
        german.emplace_back(shipped.german);
    }
    output.writeText("vec/SOLIDS.VEC", file);
    output.writeText("ll/USA/SOLNAMES", english);
    output.writeText("ll/D/SOLNAMES", german);
}
