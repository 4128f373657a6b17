#include "bench/bench.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/clock.h"

namespace bench {
namespace {

std::map<std::string, Group::Measure>& groups() {
    static std::map<std::string, Group::Measure> all;
    return all;
}

void printRow(const std::string& name, const std::string& value, const std::string& floor, const std::string& limit,
              const std::string& verdict) {
    std::printf("| %-52s | %11s | %11s | %11s | %-6s |\n", name.c_str(), value.c_str(), floor.c_str(), limit.c_str(),
                verdict.c_str());
    std::fflush(stdout);
}

std::string amount(std::optional<double> value, const std::string& unit) {
    if (!value) return {};
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f ", *value);
    return digits + unit;
}

}  // namespace

Group::Group(const char* name, Measure measure) {
    groups().emplace(name, measure);
}

void Bench::report(const Figure& figure) {
    const bool missed = figure.limit && !(figure.value <= *figure.limit);
    if (missed) allWithinLimits_ = false;
    const char* verdict = missed ? "MISSED" : "ok";
    printRow(figure.name, amount(figure.value, figure.unit), amount(figure.floor, figure.unit),
             amount(figure.limit, figure.unit), figure.limit ? verdict : "");
}

void Bench::attempt(const std::string& name, const std::function<void()>& measure) {
    try {
        measure();
    } catch (const std::exception& error) {
        allWithinLimits_ = false;
        printRow(name + ": " + error.what(), "", "", "", "FAILED");
    }
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double medianMilliseconds(const std::function<void()>& work, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = platform::now();
        work();
        times.push_back((platform::now() - start) * 1000);
    }
    return median(times);
}

}  // namespace bench

int main(int argc, char** argv) {
    using bench::groups;
    const std::vector<std::string> wanted(argv + std::min(argc, 2), argv + argc);
    if (argc < 2 || !std::ranges::all_of(wanted, [](const std::string& name) { return groups().contains(name); })) {
        std::fputs("usage: bench/run [GROUP]...\ngroups:", stderr);
        for (const auto& group : groups()) std::fprintf(stderr, " %s", group.first.c_str());
        std::fputs("\n", stderr);
        return 2;
    }
    bench::Bench run(argv[1]);

    bench::printRow("figure", "measured", "floor", "limit", "");
    bench::printRow("---", "---:", "---:", "---:", "---");
    for (const auto& group : groups()) {
        if (wanted.empty() || std::ranges::count(wanted, group.first) > 0) {
            run.attempt(group.first, [&] { group.second(run); });
        }
    }
    return run.allWithinLimits() ? 0 : 1;
}
