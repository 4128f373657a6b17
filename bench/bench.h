#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// To add figures, add a file to figures/ that defines a Group; figures/canvas.cpp times code, and
// figures/programs.cpp programs.

namespace bench {

/// One row of the table. Less is better.
struct Figure {
    std::string name;
    double value = 0;
    std::string unit = "ms";
    /// The most that is acceptable.
    std::optional<double> limit;
    /// The same figure for an empty full-screen window.
    std::optional<double> floor;
};

/// What a group measures with, and where it reports.
class Bench {
public:
    explicit Bench(std::string framebuffer) : framebuffer_(std::move(framebuffer)) {}

    /// The file in which the display keeps its pixels.
    const std::string& framebuffer() const { return framebuffer_; }

    void report(const Figure& figure);
    /// Runs `measure`. If it throws, the table says so and the run goes on.
    void attempt(const std::string& name, const std::function<void()>& measure);
    bool allWithinLimits() const { return allWithinLimits_; }

private:
    std::string framebuffer_;
    bool allWithinLimits_ = true;
};

/// Figures that are measured together. Defining one at namespace scope makes it part of the run.
struct Group {
    using Measure = void (*)(Bench&);
    Group(const char* name, Measure measure);
};

double median(std::vector<double> values);

/// The median time of `runs` calls of `work`.
double medianMilliseconds(const std::function<void()>& work, int runs = 31);

}  // namespace bench
