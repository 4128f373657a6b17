#pragma once

#include <span>

namespace spatial {

/// In design pixels: x to the right, y down and z away from the viewer.
struct Vector {
    double x = 0;
    double y = 0;
    double z = 0;

    friend constexpr Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector operator*(Vector a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
};

constexpr double dot3(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector cross(Vector a, Vector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double length(Vector vector);
/// In degrees, 0 to 180.
double angleBetween(Vector a, Vector b);

// These turn points about a line through the origin, by degrees. A positive turn about z is counter-clockwise on the
// screen.
void rotateX(std::span<Vector> points, double angle);
void rotateY(std::span<Vector> points, double angle);
void rotateZ(std::span<Vector> points, double angle);
void rotateAxis(std::span<Vector> points, Vector axis, double angle);

}  // namespace spatial
