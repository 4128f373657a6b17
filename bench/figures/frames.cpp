// The full-screen programs: what composing a frame costs, and whether the frames keep their pace.
#include <algorithm>
#include <cmath>
#include <optional>

#include "bench/start_up.h"
#include "ddraw/bouncer/court_window.h"
#include "ddraw/signgrove/drive_window.h"
#include "ddraw/speedcal/windows.h"
#include "ddraw/tally/belt_window.h"
#include "ddraw/ticker/scroll_window.h"
#include "platform/application.h"
#include "runtime/profile.h"
#include "testing/installation.h"

namespace bench {
namespace {

constexpr double frameLimit = 4;
constexpr int timedFrames = 300;

/// A play window that times its own frames while it runs at its usual pace.
template <class Window>
class Timed : public Window {
public:
    using Window::Window;

    void FrameStep() override {
        const double start = platform::now();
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
    }

private:
    std::vector<double> milliseconds_;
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

const Group group("frames", [](Bench& bench) {
    test::Installation installation;
    installation.useFullPaths();
    reportStartUp(bench, "speedcal", {"speedcal", {installation.folder()}, installation.folder()}, 1.5);
    platform::runProgram([&] {
        measureFrames(bench, installation);
        measurePace(bench);
    });
});

}  // namespace
}  // namespace bench
