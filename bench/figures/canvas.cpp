// Drawing on a canvas as large as the screen.
#include "platform/canvas.h"

#include "bench/bench.h"
#include "bench/framebuffer.h"

namespace bench {
namespace {

using platform::Canvas;
namespace colours = platform::colours;

constexpr double floodLimit = 10;
constexpr double frameLimit = 4;

void measureFills(Bench& bench) {
    Canvas canvas(screenSize);
    const auto flood = [&] { canvas.floodFill({0, 0}, colours::red, colours::black); };
    bench.report({"flood fill of the empty screen", medianMilliseconds(flood), "ms", floodLimit});

    for (int y = 50; y < screenSize.height; y += 100) {
        for (int x = 50; x < screenSize.width; x += 100) canvas.circle({x, y}, 30, colours::black);
    }
    bench.report({"flood fill around 209 circles", medianMilliseconds(flood), "ms", floodLimit});
}

void measureCopies(Bench& bench) {
    Canvas canvas(screenSize);
    Canvas large(screenSize, colours::darkMagenta);
    large.circle(large.bounds().centre(), 500, colours::black, colours::yellow);
    const Canvas small = large.scaled({640, 480});
    const auto report = [&](const char* name, std::optional<double> limit, const std::function<void()>& work) {
        bench.report({name, medianMilliseconds(work), "ms", limit});
    };

    report("copy of the whole screen", frameLimit, [&] { canvas.copy(large, {0, 0}); });
    report("colour-keyed copy of the whole screen", frameLimit, [&] {
        canvas.copy(large, {0, 0}, {.key = colours::darkMagenta});
    });
    report("640x480 stretched to the screen", frameLimit, [&] { canvas.stretch(small, canvas.bounds()); });
    report("640x480 stretched smoothly to the screen", {},
           [&] { canvas.stretch(small, canvas.bounds(), {.smooth = true}); });
    report("a line of text", {}, [&] {
        canvas.drawText({0, 0}, "Which of these words is an animal?", {.pointSize = 36}, colours::black);
    });
}

const Group group("canvas", [](Bench& bench) {
    measureFills(bench);
    measureCopies(bench);
});

}  // namespace
}  // namespace bench
