// Plays one exercise into its animations on the display and writes what their frames cost into the file named by the
// one argument.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "bench/animations/animation.h"

namespace bench {
namespace {

constexpr double firstLook = 0.5;

}  // namespace

test::Player& Animation::start(int exercise, int alternative) {
    // Straight to the tasks after the instruction.
    installation.settings().runModeFlags.clear(formats::RunMode::OfferPractice);
    return startWith(installation.prepareRun(exercise, alternative));
}

test::Player& Animation::startWith(const std::string& argument) {
    player_.reset();
    test::Player& player = player_.emplace(installation.folder(), argument, test::PlayerSetup{.onDisplay = true});
    // A client reads the first screen before answering it. The display maps the program's window and paints it whole
    // only when the player first sleeps: unread, that first show would fall into the animation's first frame.
    player.wait(firstLook);
    return player;
}

void Animation::begin() {
    player_->takeAwakes();
}

void Animation::measure(const std::string& name, double period, int fewest, bool drawnOnly) {
    auto series = std::ranges::find(series_, name, &Series::name);
    if (series == series_.end()) series = series_.insert(series_.end(), {name, period, fewest, {}});
    constexpr double rest = 0.25;
    const std::vector<test::Awake> awakes = player_->takeAwakes();
    // A driver that has lost its way sees no animation: what is on the screen tells where it is.
    if (awakes.size() < 3) throw std::runtime_error(name + ": no animation on this screen:\n" + player_->screenText());
    std::vector<test::Awake> run;
    for (const test::Awake& awake : awakes) {
        // Input wakes the program too, and so does a timer that was due at once: that belongs to the frame before.
        if (!run.empty() && (!awake.onTime || (drawnOnly && !awake.drew))) {
            run.back().seconds += awake.seconds;
            continue;
        }
        if (!run.empty() && awake.start - run.back().start >= rest) series->runs.push_back(std::exchange(run, {}));
        run.push_back(awake);
    }
    if (!run.empty()) series->runs.push_back(std::move(run));
}

void Animation::play(const Play& how) {
    test::Player& program = start(how.exercise, how.alternative);
    if (how.leadIn > 0) {
        program.press(platform::key::space);
        program.wait(how.leadIn);
        begin();
    } else {
        begin();
        program.press(platform::key::space);
    }
    program.wait(how.seconds);
    measure(how.name, how.period);
}

void Animation::write(const std::string& file) const {
    std::ofstream out(file);
    for (const Series& series : series_) {
        // An animation at a pace of its own, which may come from the exercise's data, keeps to the pace it mostly has.
        double period = series.period;
        if (period <= 0) {
            std::vector<double> intervals;
            for (const std::vector<test::Awake>& run : series.runs) {
                for (size_t frame = 1; frame < run.size(); ++frame)
                    intervals.push_back(run[frame].start - run[frame - 1].start);
            }
            if (!intervals.empty()) std::ranges::nth_element(intervals, intervals.begin() + intervals.size() / 2);
            period = intervals.empty() ? 1 : intervals[intervals.size() / 2];
        }
        std::vector<double> milliseconds;
        double dropped = 0;
        double seconds = 0;
        double intervals = 0;
        for (const std::vector<test::Awake>& run : series.runs) {
            // The first stretch of a run holds what the handler did before the animation's first frame, the task's
            // new screen say, and the last what it did after the last one: neither is a frame.
            for (size_t frame = 1; frame + 1 < run.size(); ++frame) milliseconds.push_back(1000 * run[frame].seconds);
            // The frames that were due between those that came.
            for (size_t frame = 1; frame < run.size(); ++frame) {
                const double apart = run[frame].start - run[frame - 1].start;
                dropped += std::max(0.0, std::round(apart / period) - 1);
                seconds += apart;
                ++intervals;
            }
        }
        if (std::ssize(milliseconds) < series.fewest) {
            throw std::runtime_error(series.name + ": " + std::to_string(milliseconds.size()) + " frames, not " +
                                     std::to_string(series.fewest));
        }
        std::ranges::sort(milliseconds);
        char line[256];
        std::snprintf(line, sizeof line, "%s\t%zu\t%.3f\t%.3f\t%.2f\t%.2f\n", series.name.c_str(), milliseconds.size(),
                      milliseconds[milliseconds.size() / 2], milliseconds[milliseconds.size() * 99 / 100],
                      intervals / seconds, 100 * dropped / (intervals + dropped));
        out << line;
    }
    if (!out.flush()) throw std::runtime_error("cannot write " + file);
}

}  // namespace bench

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: bench_animation_EXERCISE RESULT-FILE\n", stderr);
        return 2;
    }
    try {
        bench::Animation animation;
        bench::animate(animation);
        animation.write(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
