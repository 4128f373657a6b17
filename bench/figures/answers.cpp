// How exactly a key press is timed, and how soon the screen answers it.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

#include "bench/bench.h"
#include "bench/framebuffer.h"
#include "platform/clock.h"
#include "testing/display.h"

namespace bench {
namespace {

/// Presses keys through the display itself; starting a tool for each would take longer than what is measured.
class Keyboard {
public:
    void press(std::uint8_t keyCode) {
        for (const std::uint8_t action : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_test_fake_input(connection_.get(), action, keyCode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        xcb_flush(connection_.get());
    }

private:
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_{xcb_connect(nullptr, nullptr),
                                                                               xcb_disconnect};
};

/// The time in the probe's next "arrived" line. Both programs read the same monotonic clock.
double arrivalTime(test::Child& probe) {
    for (std::string line; !(line = probe.readLine()).empty();) {
        if (line.starts_with("arrived ")) return std::stod(line.substr(line.find(' ')));
    }
    throw std::runtime_error("the key did not arrive");
}

const Group group("answers", [](Bench& bench) {
    constexpr std::uint8_t f6 = 72;
    const Framebuffer screen(bench.framebuffer());
    const auto patch = [&] { return platform::Colour::fromPixel(screen.row(150)[50]); };
    test::Child probe({BENCH_PROBE}, std::getenv("DISPLAY"));
    await([&] { return patch() == platform::colours::red; }, "the probe did not appear");

    Keyboard keyboard;
    std::vector<double> errors;
    std::vector<double> delays;
    for (int press = 0; press < 101; ++press) {
        std::this_thread::sleep_for(std::chrono::milliseconds(37));
        const platform::Colour before = patch();
        const double pressed = platform::now();
        keyboard.press(f6);
        await([&] { return patch() != before; }, "the screen did not change");
        delays.push_back((platform::now() - pressed) * 1000);
        errors.push_back(std::abs(arrivalTime(probe) - pressed) * 1000);
    }
    bench.report({"error of an answer's time", median(errors), "ms", 1});
    bench.report({"key to changed screen", median(delays), "ms", 16});
});

}  // namespace
}  // namespace bench
