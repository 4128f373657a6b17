#include "bench/start_up.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench/framebuffer.h"
#include "platform/clock.h"

namespace bench {
namespace {

constexpr int starts = 9;
constexpr double mostMegabytes = 100;
constexpr double mostIdlePercent = 1;

/// A program from its start until it is on the screen. It is ended with this object.
class Started {
public:
    Started(const platform::Command& command, const std::function<bool()>& onScreen) : process_(command) {
        await([&] { return onScreen() || !process_.running(); }, "nothing appeared on the screen");
        milliseconds_ = (platform::now() - start_) * 1000;
        requireRunning();
    }

    double milliseconds() const { return milliseconds_; }

    double idlePercent() {
        constexpr std::chrono::duration<double> settling(1), watching(2);
        std::this_thread::sleep_for(settling);
        const double before = processorSeconds();
        std::this_thread::sleep_for(watching);
        return (processorSeconds() - before) / watching.count() * 100;
    }

    double peakMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(process_.id()) + "/status");
        for (std::string word; status >> word;) {
            if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
        }
        throw std::runtime_error("the system does not tell the peak memory");
    }

private:
    struct Child : platform::Process {
        using Process::Process;
        ~Child() {
            terminate();
            wait();
        }
    };

    void requireRunning() {
        if (!process_.running()) throw std::runtime_error("the program ended");
    }

    double processorSeconds() {
        requireRunning();
        clockid_t clock{};
        timespec used{};
        if (clock_getcpuclockid(process_.id(), &clock) != 0 || clock_gettime(clock, &used) != 0) {
            throw std::runtime_error("the system does not tell the processor time");
        }
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }

    double start_ = platform::now();
    Child process_;
    double milliseconds_ = 0;
};

struct Costs {
    std::vector<double> milliseconds;
    double idlePercent = 0;
    double peakMegabytes = 0;

    void measure(const Framebuffer& screen, const platform::Command& command, bool (Framebuffer::*shows)() const) {
        await([&] { return !screen.showsWindow(); }, "another window covers the screen");
        Started program(command, [&] { return (screen.*shows)(); });
        milliseconds.push_back(program.milliseconds());
        if (milliseconds.size() < starts) return;
        idlePercent = program.idlePercent();
        peakMegabytes = program.peakMegabytes();
    }
};

}  // namespace

void reportStartUp(Bench& bench, const std::string& name, const platform::Command& command, double timesFloor) {
    const Framebuffer screen(bench.framebuffer());
    Costs floor;
    Costs program;
    for (int start = 0; start < starts; ++start) {
        floor.measure(screen, {BENCH_FLOOR}, &Framebuffer::showsWindow);
        program.measure(screen, command, &Framebuffer::showsContent);
    }
    const double floorTime = median(floor.milliseconds);
    bench.report({name + ": first screen", median(program.milliseconds), "ms", timesFloor * floorTime, floorTime});
    bench.report({name + ": peak memory", program.peakMegabytes, "MB", mostMegabytes, floor.peakMegabytes});
    bench.report({name + ": load while waiting", program.idlePercent, "%", mostIdlePercent, floor.idlePercent});
}

}  // namespace bench
