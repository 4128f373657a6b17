#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"

namespace shortcut {

/// A crossing's place on the design grid.
struct Crossing {
    int x = 0;
    int y = 0;
};

/// The line A·x + B·y + C = 0; points where the sum is negative lie inside.
struct BorderLine {
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::int64_t c = 0;

    bool inside(int x, int y) const { return a * x + b * y + c < 0; }
};

/// A road drawn as a rectangle around the straight line between two crossings.
struct Road {
    int from = 0;
    int to = 0;
    std::array<Crossing, 4> corners{};
    std::array<BorderLine, 4> sides{};

    /// Points on a border line lie outside.
    bool contains(int x, int y) const;
    bool joins(int crossing) const { return from == crossing || to == crossing; }
    int otherEnd(int crossing) const { return crossing == from ? to : from; }
};

/// The four corners of the rectangle of half-width w around a segment: the sides run P1-P2, P2-P3, P3-P4, P4-P1.
std::array<Crossing, 4> roadCorners(Crossing start, Crossing end, int halfWidth);

/// No road between two crossings, or no path known yet.
inline constexpr int noDistance = 32767;

/// Numbered crossings (from 1) and the lengths of the roads between them.
class Network {
public:
    Network() = default;
    explicit Network(std::vector<Crossing> crossings);

    /// Adds a road, as long as the rounded distance of its crossings.
    void addRoad(int i, int j);

    int crossingCount() const { return static_cast<int>(crossings_.size()) - 1; }
    const Crossing& crossing(int i) const { return crossings_.at(static_cast<size_t>(i)); }
    /// 0 where there is no road.
    int weight(int i, int j) const { return weights_.at(index(i, j)); }
    /// 0 for i = j, the road's length, or noDistance.
    int edgeLength(int i, int j) const;
    double distance(int i, int j) const;

    /// The roads in the order in which they are drawn and tested: for each crossing a, those to the crossings before
    /// it.
    std::vector<Road> roads(int halfWidth) const;

private:
    size_t index(int i, int j) const;

    std::vector<Crossing> crossings_;
    std::vector<int> weights_;
};

/// A shortest path from the source to the target, with both ends, and its length.
struct Path {
    std::vector<int> crossings;
    int length = 0;
};

/// Empty when the target cannot be reached.
std::optional<Path> shortestPath(const Network& network, int source, int target);

/// Every order of the characters of `text` (1 to 6 of them), in the sequence whose first entries win ties.
std::vector<std::string> permutations(std::string_view text);

/// The best tour through the goals: from the first through all the middle ones, in any order, to the last.
struct Tour {
    int length = 0;
    /// The goal indices (from 1) of the order that won, such as "1324".
    std::string order;
    std::vector<int> crossings;
};

/// Throws when two goals are not connected.
Tour findBestTour(const Network& network, const std::vector<int>& goals);

/// Whether every goal can be reached from the first.
bool connected(const Network& network, const std::vector<int>& goals);

/// Ends the run over goals that no road joins: a box of its own, in two lines, and no line in the log.
[[noreturn]] void refuseUnconnectedGoals();

/// A network of the network file with the task lines that follow it.
struct NetworkSection {
    Network network;
    /// Each of 2 to 8 goals: start, middle goals, end.
    std::vector<std::vector<int>> tasks;
};

/// The number of networks that the first line of the file gives.
int networkCount(std::string_view fileText);

/// Reads the network `variant` (from 1) of the file, and its task lines when `withTasks`. Throws on bad data.
NetworkSection readNetwork(std::string_view fileText, int variant, bool withTasks);

/// The goals of a task: a number before each comma of the line. Throws for fewer than 2 or more than 8 goals, or one
/// that is no crossing.
std::vector<int> parseTaskLine(std::string_view line, int crossingCount);

/// How random tasks are drawn.
struct RandomGoals {
    int count = 2;
    bool roundTrip = false;
    /// With roundTrip: only each second task, by chance.
    bool randomRoundTrip = false;
};

/// Draws the goals of a task: start and end at x 580 or less, all goals apart by 400 / count at least. Throws when
/// they cannot be placed on this network.
std::vector<int> drawGoals(const Network& network, const RandomGoals& how, base::Random& random);

}  // namespace shortcut
