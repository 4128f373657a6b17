#pragma once

#include <functional>
#include <string_view>

#include "platform/geometry.h"

namespace runtime {

/// A chaos figure of dots: the paths that a grid of points takes when the plane is bent and turned again and again.
struct Orbit {
    /// The line has the members in their order. Throws for an empty window or grid.
    explicit Orbit(std::string_view itemLine);

    // The window on the plane
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    double longestPath = 0;
    double gridSteps = 0;
    /// In radians.
    double turn = 0;
    double stretch = 0;
    double bend = 0;
};

/// Works an orbit figure out bit by bit, so that a form can show it growing and stay responsive.
class OrbitTracer {
public:
    /// Gets a dot, counted from the window's top left corner, and the grid column in which its path began.
    using Plot = std::function<void(platform::Point dot, int column)>;

    /// `size` is that of the window in dots.
    OrbitTracer(const Orbit& orbit, platform::Size size);

    /// Goes on for at most that many steps. False once the figure is complete.
    bool trace(int steps, const Plot& plot);

private:
    void startPath();

    Orbit orbit_;
    platform::Size size_;
    int lastOfGrid_;
    int column_ = 0;
    int row_ = 0;
    double stepsOfPath_ = 0;
    platform::PointF at_;
};

}  // namespace runtime
