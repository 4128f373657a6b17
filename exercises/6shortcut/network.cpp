#include "exercises/6shortcut/network.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/require.h"

namespace shortcut {
namespace {

/// Goal indices are single digits in the candidate orders.
constexpr int mostGoals = 8;
/// Draws of one goal before a network is called unfit for random tasks.
constexpr int mostDraws = 10000;

int factorial(int n) {
    int product = 1;
    for (int k = 2; k <= n; ++k) product *= k;
    return product;
}

/// The comma-separated items of the lines from `line` on, each with the line it stands on.
class Items {
public:
    Items(const std::vector<std::string>& lines, size_t line) : lines_(lines), line_(line) {}

    int integer() {
        const std::string item = next();
        runtime::require(!item.empty() || line_ < lines_.size(), "the network file ends too early");
        return base::toInt16(base::val(item));
    }
    void skip() { next(); }
    /// The line after the one of the last item read.
    size_t nextLine() const { return line_; }

private:
    std::string next() {
        while (pending_.empty()) {
            if (line_ >= lines_.size()) return {};
            for (const std::string& field : base::split(lines_[line_], ',')) {
                const std::string item = base::trim(field, " \t");
                if (!item.empty()) pending_.push_back(item);
            }
            ++line_;
        }
        std::string item = pending_.front();
        pending_.erase(pending_.begin());
        return item;
    }

    const std::vector<std::string>& lines_;
    size_t line_;
    std::vector<std::string> pending_;
};

}  // namespace

bool Road::contains(int x, int y) const {
    return std::all_of(sides.begin(), sides.end(), [&](const BorderLine& side) { return side.inside(x, y); });
}

std::array<Crossing, 4> roadCorners(Crossing start, Crossing end, int halfWidth) {
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double length = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    const int a = length == 0 ? 0 : static_cast<int>(base::roundHalfEven(dx * halfWidth / length));
    const int b = length == 0 ? 0 : static_cast<int>(base::roundHalfEven(dy * halfWidth / length));
    return {Crossing{start.x - b, start.y + a}, Crossing{end.x - b, end.y + a}, Crossing{end.x + b, end.y - a},
            Crossing{start.x + b, start.y - a}};
}

Network::Network(std::vector<Crossing> crossings) {
    crossings_.push_back({});
    crossings_.insert(crossings_.end(), crossings.begin(), crossings.end());
    weights_.assign(crossings_.size() * crossings_.size(), 0);
}

size_t Network::index(int i, int j) const {
    runtime::require(i >= 1 && j >= 1 && i <= crossingCount() && j <= crossingCount(),
                     "a road names a crossing that the network does not have");
    return static_cast<size_t>(i) * crossings_.size() + static_cast<size_t>(j);
}

void Network::addRoad(int i, int j) {
    const int length = static_cast<int>(base::roundHalfEven(distance(i, j)));
    weights_[index(i, j)] = length;
    weights_[index(j, i)] = length;
}

int Network::edgeLength(int i, int j) const {
    if (i == j) return 0;
    const int w = weight(i, j);
    return w != 0 ? w : noDistance;
}

double Network::distance(int i, int j) const {
    const double dx = crossing(i).x - crossing(j).x;
    const double dy = crossing(i).y - crossing(j).y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

std::vector<Road> Network::roads(int halfWidth) const {
    std::vector<Road> roads;
    for (int a = 1; a <= crossingCount(); ++a) {
        for (int b = 1; b < a; ++b) {
            if (weight(a, b) == 0) continue;
            Road road{.from = a, .to = b, .corners = roadCorners(crossing(a), crossing(b), halfWidth)};
            for (size_t s = 0; s < 4; ++s) {
                const Crossing& p = road.corners[s];
                const Crossing& q = road.corners[(s + 1) % 4];
                road.sides[s] = {.a = p.y - q.y,
                                 .b = q.x - p.x,
                                 .c = static_cast<std::int64_t>(p.x) * q.y - static_cast<std::int64_t>(q.x) * p.y};
            }
            roads.push_back(road);
        }
    }
    return roads;
}

std::optional<Path> shortestPath(const Network& network, int source, int target) {
    const int n = network.crossingCount();
    std::vector<int> dist(static_cast<size_t>(n) + 1, noDistance);
    std::vector<int> pred(static_cast<size_t>(n) + 1, -1);
    std::vector<bool> done(static_cast<size_t>(n) + 1, false);
    for (int i = 1; i <= n; ++i) {
        dist[i] = network.edgeLength(source, i);
        if (dist[i] >= 0 && dist[i] != noDistance) pred[i] = source;
    }
    done[source] = true;
    for (;;) {
        // The nearest open crossing; the highest open one when none can be reached.
        int u = 0;
        int best = noDistance;
        for (int i = 1; i <= n; ++i) {
            if (done[i]) continue;
            if (dist[i] < best) {
                best = dist[i];
                u = i;
            }
        }
        if (u == 0) {
            for (int i = n; i >= 1 && u == 0; --i) {
                if (!done[i]) u = i;
            }
        }
        if (u == 0) break;
        done[u] = true;
        for (int v = 1; v <= n; ++v) {
            if (done[v]) continue;
            const int w = network.edgeLength(u, v);
            if (dist[u] < noDistance && w < noDistance && dist[u] + w < dist[v]) {
                dist[v] = dist[u] + w;
                pred[v] = u;
            }
        }
    }
    Path path{.crossings = {target}};
    int s = target;
    while (pred[s] != s) {
        const int t = pred[s];
        if (t == -1) return std::nullopt;
        path.length += network.edgeLength(s, t);
        path.crossings.push_back(t);
        s = t;
    }
    std::reverse(path.crossings.begin(), path.crossings.end());
    return path;
}

std::vector<std::string> permutations(std::string_view text) {
    const int length = static_cast<int>(text.size());
    runtime::require(length >= 1 && length <= 6, "orders of 1 to 6 goals only");
    const int count = factorial(length);
    std::vector<std::string> orders(static_cast<size_t>(count));
    std::vector<std::vector<int>> columns(static_cast<size_t>(length), std::vector<int>(static_cast<size_t>(count)));
    for (int c = 0; c < length; ++c) {
        // Each column takes the next position not yet used by the columns before it, and changes it every
        // (length - c - 1)! entries.
        const int block = factorial(length - c - 1);
        int s = 1;
        int run = 0;
        for (int i = 0; i < count; ++i) {
            if (c > 0) {
                const auto taken = [&] {
                    for (int k = 0; k < c; ++k) {
                        if (columns[k][i] == s) return true;
                    }
                    return false;
                };
                while (taken()) {
                    s = s % length + 1;
                    run = 0;
                }
            }
            orders[i] += text[static_cast<size_t>(s - 1)];
            columns[c][i] = s;
            if (++run == block) {
                ++s;
                run = 0;
            }
            if (s > length) s = 1;
        }
    }
    return orders;
}

Tour findBestTour(const Network& network, const std::vector<int>& goals) {
    const int n = static_cast<int>(goals.size());
    runtime::require(n >= 2 && n <= mostGoals, "a task has 2 to 8 goals");
    std::vector<std::string> candidates;
    if (n == 2) {
        candidates.push_back("12");
    } else {
        std::string middle;
        for (int i = 2; i < n; ++i) middle += static_cast<char>('0' + i);
        for (const std::string& order : permutations(middle)) {
            candidates.push_back("1" + order + static_cast<char>('0' + n));
        }
    }
    const auto leg = [&](char d, char e) {
        const std::optional<Path> path = shortestPath(network, goals[d - '1'], goals[e - '1']);
        if (!path) refuseUnconnectedGoals();
        return *path;
    };
    std::array<std::array<int, mostGoals + 1>, mostGoals + 1> cache{};
    Tour best{.length = noDistance};
    for (const std::string& order : candidates) {
        int sum = 0;
        bool dropped = false;
        for (size_t j = 0; j + 1 < order.size() && !dropped; ++j) {
            const int d = order[j] - '0';
            const int e = order[j + 1] - '0';
            if (cache[d][e] == 0) cache[d][e] = cache[e][d] = leg(order[j], order[j + 1]).length;
            sum += cache[d][e];
            dropped = sum > best.length;
        }
        if (!dropped && sum < best.length) {
            best.length = sum;
            best.order = order;
        }
    }
    for (size_t j = 0; j + 1 < best.order.size(); ++j) {
        const Path path = leg(best.order[j], best.order[j + 1]);
        best.crossings.insert(best.crossings.end(), path.crossings.begin() + (j == 0 ? 0 : 1), path.crossings.end());
    }
    return best;
}

bool connected(const Network& network, const std::vector<int>& goals) {
    return std::all_of(goals.begin(), goals.end(),
                       [&](int goal) { return shortestPath(network, goals.front(), goal).has_value(); });
}

void refuseUnconnectedGoals() {
    throw runtime::boxOnly("keine Verbindung zwischen Start und Ziel möglich\nOK-Taste beendet", "6shortcut");
}

int networkCount(std::string_view fileText) {
    const std::vector<std::string> lines = base::splitLines(fileText);
    runtime::require(!lines.empty(), "the network file is empty");
    const int count = std::min(26, base::toInt16(base::val(base::split(lines.front(), ',').front())));
    runtime::require(count >= 1, "the network file names no network");
    return count;
}

NetworkSection readNetwork(std::string_view fileText, int variant, bool withTasks) {
    const std::vector<std::string> lines = base::splitLines(fileText);
    size_t line = 1;
    for (int skipped = 1; skipped < variant; ++skipped) {
        while (line < lines.size() && !lines[line].starts_with('*')) ++line;
        runtime::require(line < lines.size(), "the network file has fewer networks than it names");
        ++line;
    }
    Items items(lines, line);
    const int count = items.integer();
    runtime::require(count >= 2, "a network needs at least two crossings");
    items.skip();
    std::vector<Crossing> crossings;
    for (int i = 0; i < count; ++i) {
        const int x = items.integer();
        const int y = items.integer();
        crossings.push_back({x, y});
    }
    NetworkSection section{.network = Network(std::move(crossings))};
    for (;;) {
        const int i = items.integer();
        const int j = items.integer();
        if (i == -1 || j == -1) break;
        section.network.addRoad(i, j);
    }
    if (!withTasks) return section;
    for (line = items.nextLine(); line < lines.size() && !lines[line].starts_with("**"); ++line) {
        if (base::trim(lines[line], " \t").empty()) continue;
        section.tasks.push_back(parseTaskLine(lines[line], count));
    }
    runtime::require(!section.tasks.empty(), "the network has no task lines");
    return section;
}

std::vector<int> parseTaskLine(std::string_view line, int crossingCount) {
    std::vector<int> goals;
    size_t from = 0;
    for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', from)) {
        const int goal = base::toInt16(base::val(line.substr(from, comma - from)));
        runtime::require(goal >= 1 && goal <= crossingCount, "a task line names a crossing that the network lacks");
        goals.push_back(goal);
        from = comma + 1;
    }
    runtime::require(goals.size() >= 2 && goals.size() <= mostGoals, "a task line needs 2 to 8 goals");
    return goals;
}

std::vector<int> drawGoals(const Network& network, const RandomGoals& how, base::Random& random) {
    const int n = how.count;
    std::vector<int> goals;
    for (int i = 1; i <= n; ++i) {
        bool placed = false;
        for (int draw = 0; draw < mostDraws && !placed; ++draw) {
            const int candidate = random.between(1, network.crossingCount());
            if ((i == 1 || i == n) && network.crossing(candidate).x > 580) continue;
            placed = std::all_of(goals.begin(), goals.end(), [&](int goal) {
                return goal != candidate && network.distance(candidate, goal) >= static_cast<float>(400.0 / n);
            });
            if (placed) goals.push_back(candidate);
        }
        runtime::require(placed, "the goals of a task cannot be placed on this network");
    }
    if (how.roundTrip && (!how.randomRoundTrip || random.unit() > 0.5)) goals.back() = goals.front();
    return goals;
}

}  // namespace shortcut
