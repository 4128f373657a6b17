#include "exercises/6spatial/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace spatial {
namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;

/// Rounding can put a cosine just beyond 1.
double acosDeg(double cosine) {
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * degreesPerRadian;
}

double atan2Deg(double y, double x) {
    return std::atan2(y, x) * degreesPerRadian;
}

/// A quarter turn takes the coordinate `from` to where `to` was.
void rotate(std::span<Vector> points, double Vector::*from, double Vector::*to, double angle) {
    const double cosine = std::cos(angle / degreesPerRadian);
    const double sine = std::sin(angle / degreesPerRadian);
    for (Vector& point : points) {
        const Vector before = point;
        point.*to = before.*to * cosine + before.*from * sine;
        point.*from = before.*from * cosine - before.*to * sine;
    }
}

}  // namespace

double length(Vector vector) {
    return std::sqrt(dot3(vector, vector));
}

double angleBetween(Vector a, Vector b) {
    return acosDeg(dot3(a, b) / (length(a) * length(b)));
}

void rotateX(std::span<Vector> points, double angle) {
    rotate(points, &Vector::z, &Vector::y, angle);
}

void rotateY(std::span<Vector> points, double angle) {
    rotate(points, &Vector::x, &Vector::z, angle);
}

void rotateZ(std::span<Vector> points, double angle) {
    rotate(points, &Vector::y, &Vector::x, angle);
}

// The axis is laid onto the x axis for the turn, and then put back.
void rotateAxis(std::span<Vector> points, Vector axis, double angle) {
    const double heading = atan2Deg(axis.z, axis.x);
    const double slope = atan2Deg(axis.y, std::hypot(axis.x, axis.z));
    rotateY(points, -heading);
    rotateZ(points, slope);
    rotateX(points, angle);
    rotateZ(points, -slope);
    rotateY(points, heading);
}

}  // namespace spatial
