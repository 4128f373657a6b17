// The full-screen programs: what composing a frame costs, and whether the frames keep their pace.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "bench/framebuffer.h"
#include "bench/start_up.h"
#include "ddraw/bouncer/court_window.h"
#include "ddraw/signgrove/drive_window.h"
#include "ddraw/speedcal/windows.h"
#include "ddraw/tally/belt_window.h"
#include "ddraw/ticker/scroll_window.h"
#include "platform/application.h"
#include "platform/process.h"
#include "runtime/run/profile.h"
#include "testing/installation.h"

namespace bench {
namespace {

constexpr double frameLimit = 4;
constexpr int timedFrames = 300;
constexpr double framePeriod = 1000 / platform::framesPerSecond;
/// A steady pace loses hardly a frame: one in a hundred.
constexpr double mostDroppedPercent = 1;

/// The frames that were due between those that were shown, as a share of all that were due, from the times (in ms) at
/// which successive frames began.
double droppedPercent(const std::vector<double>& starts) {
    double dropped = 0;
    for (size_t frame = 1; frame < starts.size(); ++frame) {
        dropped += std::max(0.0, std::round((starts[frame] - starts[frame - 1]) / framePeriod) - 1);
    }
    return 100 * dropped / (static_cast<double>(starts.size() - 1) + dropped);
}

void reportPace(Bench& bench, const std::string& name, const std::vector<double>& starts) {
    const double seconds = (starts.back() - starts.front()) / 1000;
    bench.report({name + ": frames a second", static_cast<double>(starts.size() - 1) / seconds, "/s"});
    bench.report({name + ": frames dropped", droppedPercent(starts), "%", mostDroppedPercent});
}

/// A play window that times its own frames while it runs at its usual pace.
template <class Window>
class Timed : public Window {
public:
    using Window::Window;

    void FrameStep() override {
        const double start = platform::now();
        starts_.push_back(1000 * start);
        Window::FrameStep();
        milliseconds_.push_back(1000 * (platform::now() - start));
        if (milliseconds_.size() < timedFrames) return;
        this->stopFrames();
        this->close();
    }

    void report(Bench& bench, const std::string& name) {
        this->showModal();
        std::ranges::sort(milliseconds_);
        bench.report({name + ": composing a frame", median(milliseconds_), "ms", frameLimit});
        bench.report({name + ": the same, 99th percentile", milliseconds_[timedFrames * 99 / 100], "ms", frameLimit});
        reportPace(bench, name, starts_);
    }

private:
    std::vector<double> milliseconds_;
    std::vector<double> starts_;
};

void measureFrames(Bench& bench, test::Installation& installation) {
    std::optional<runtime::Profile> profile;
    std::optional<runtime::Session> session;
    const auto start = [&](std::string_view program, size_t alternative) -> runtime::Session& {
        const auto& alternatives = installation.alternatives(std::string(program));
        const std::string arguments = installation.prepareRun(alternatives.at(alternative - 1));
        session.reset();
        profile.emplace(ddraw::sessionProfile(program, {}));
        return session.emplace(*profile, formats::ExerciseCommandLine::parse(arguments), installation.settings());
    };

    const ticker::Run riddle({{.lines = {std::string(200, 'e')}}}, 1, 0);
    runtime::Session* run = &start("ticker", 4);
    Timed<ticker::ScrollWindow>(*run, ticker::ReadExerciseFile(*run), riddle).report(bench, "ticker");
    run = &start("bouncer", 3);
    Timed<bouncer::CourtWindow>(*run, bouncer::ReadExerciseFile(*run)).report(bench, "bouncer");
    run = &start("tally", 6);
    Timed<tally::BeltWindow>(*run, tally::ReadExerciseFile(*run), 1).report(bench, "tally");
    run = &start("signgrove", 5);
    Timed<signgrove::DriveWindow>(*run, signgrove::ReadExerciseFile(*run)).report(bench, "signgrove");
}

/// The calibration redraws the whole play area in every frame, as the exercises do.
void measurePace(Bench& bench) {
    // From the first frame of ten balls, each falling for 124, to the last.
    constexpr double dueSeconds = (10 * 124 - 1) / platform::framesPerSecond;
    constexpr double twoFrames = 2000 / platform::framesPerSecond;
    runtime::Palette palette(runtime::fullScreenPalette);
    for (int slot = 0; slot < std::ssize(platform::colours::basic); ++slot)
        palette.set(slot, platform::colours::basic[slot]);
    base::Random random;
    speedcal::MeasureWindow window(palette, random, [&](const speedcal::Measurement& measurement) {
        const double drift = 1000 * std::abs(measurement.measuredSeconds() - dueSeconds);
        bench.report({"drift over 1240 frames at 60 a second", drift, "ms", twoFrames});
        platform::endProgram();
    });
    window.showModal();
}

/// The exercises that animate inside a handler (turning, moving and revealing pictures) share platform::showFrame. The
/// worst case changes the whole screen in every frame; a watcher counts the frames that reach the display.
void measureAnimation(Bench& bench, const Framebuffer& screen) {
    constexpr platform::Point watched{1000, 500};
    std::atomic<bool> watching = true;
    int changesSeen = 0;
    std::thread watcher([&] {
        std::uint32_t last = screen.row(watched.y)[watched.x];
        while (watching) {
            const std::uint32_t now = screen.row(watched.y)[watched.x];
            changesSeen += now != last;
            last = now;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    platform::Form form;
    form.show();
    platform::wait(0.3);
    std::vector<double> starts;
    for (int frame = 0; frame < timedFrames; ++frame) {
        starts.push_back(1000 * platform::now());
        form.canvas().fillRect(form.canvas().bounds(),
                               frame % 2 == 0 ? platform::colours::blue : platform::colours::red);
        platform::showFrame();
    }
    platform::wait(0.1);
    watching = false;
    watcher.join();
    form.close();
    reportPace(bench, "an animation in a form", starts);
    const double unseen = 100.0 * std::max(0, timedFrames - changesSeen) / timedFrames;
    bench.report({"an animation in a form: frames not on the display", unseen, "%", mostDroppedPercent});
}

std::vector<std::string> listed(std::string_view list) {
    std::vector<std::string> items;
    std::istringstream stream{std::string(list)};
    for (std::string item; std::getline(stream, item, ',');) items.push_back(item);
    return items;
}

/// The exercises that animate inside their forms, each played into its animations by a program of its own on this
/// display (see animations/).
void measureExercises(Bench& bench) {
    const std::string results = std::filesystem::path(bench.framebuffer()).parent_path() / "animations";
    for (const std::string& entry : listed(BENCH_ANIMATIONS)) {
        const std::string exercise = entry.substr(0, entry.find('='));
        bench.attempt(exercise + ": animations", [&] {
            std::filesystem::remove(results);
            platform::Process player({entry.substr(exercise.size() + 1), {results}});
            if (player.wait() != 0) throw std::runtime_error("could not be played into its animations");
            std::ifstream lines(results);
            for (std::string line; std::getline(lines, line);) {
                std::istringstream fields(line);
                std::string name;
                double frames = 0, median = 0, percentile = 0, perSecond = 0, dropped = 0;
                std::getline(fields, name, '\t');
                fields >> frames >> median >> percentile >> perSecond >> dropped;
                if (!fields) throw std::runtime_error("unreadable: " + line);
                bench.report({name + ": composing a frame", median, "ms", frameLimit});
                bench.report({name + ": the same, 99th percentile", percentile, "ms", frameLimit});
                bench.report({name + ": frames a second", perSecond, "/s"});
                bench.report({name + ": frames dropped", dropped, "%", mostDroppedPercent});
            }
        });
    }
}

/// Every program of the frame-driven framework, and every exercise that animates, has its frames measured here; one
/// that does not fails the run.
void requireAllMeasured() {
    const std::vector<std::string> played = listed(BENCH_ANIMATIONS);
    for (const std::string& exercise : listed(BENCH_ANIMATED)) {
        if (std::ranges::none_of(played, [&](const std::string& entry) { return entry.starts_with(exercise + '='); }))
            throw std::runtime_error(exercise + ": the bench does not play it into its animations");
    }

    constexpr std::string_view measured[] = {"ticker", "bouncer", "tally", "signgrove", "speedcal"};
    std::istringstream programs(BENCH_FRAME_DRIVEN);
    for (std::string program; std::getline(programs, program, ',');) {
        if (std::ranges::count(measured, program) == 0) {
            throw std::runtime_error(program + ": the bench does not measure its frames");
        }
    }
}

const Group group("frames", [](Bench& bench) {
    test::Installation installation;
    installation.useFullPaths();
    reportStartUp(bench, "speedcal", {"speedcal", {installation.folder()}, installation.folder()}, 1.5);
    const Framebuffer screen(bench.framebuffer());
    platform::runProgram([&] {
        measureFrames(bench, installation);
        measureAnimation(bench, screen);
        // Last: it ends the program.
        measurePace(bench);
    });
    measureExercises(bench);
    requireAllMeasured();
});

}  // namespace
}  // namespace bench
