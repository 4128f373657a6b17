// Bringing what has been drawn on a form to the screen: a small change must not cost what the whole screen does.
#include <stdexcept>

#include "bench/bench.h"
#include "bench/framebuffer.h"
#include "platform/application.h"
#include "platform/form.h"

namespace bench {
namespace {

using platform::Rect;

/// From filling `area` until its last pixel is on the display.
double timeToShow(platform::Form& form, const Framebuffer& screen, Rect area) {
    int shade = 0;
    return medianMilliseconds([&] {
        const platform::Colour colour{++shade, area.width % 256, 99};
        form.canvas().fillRect(area, colour);
        const double deadline = platform::now() + 10;
        while (platform::Colour::fromPixel(screen.row(area.bottom() - 1)[area.right() - 1]) != colour) {
            if (platform::now() > deadline) throw std::runtime_error("the change did not appear");
            platform::processEvents();
        }
    });
}

const Group group("repaint", [](Bench& bench) {
    const Framebuffer screen(bench.framebuffer());
    platform::runProgram([&] {
        platform::Form form;
        form.show();
        platform::wait(0.3);
        const double whole = timeToShow(form, screen, form.canvas().bounds());
        bench.report({"showing a change of the whole screen", whole, "ms", 1000 / platform::framesPerSecond});
        bench.report(
            {"showing a change of 40x40 pixels", timeToShow(form, screen, {500, 500, 40, 40}), "ms", whole / 5});
        form.close();
    });
});

}  // namespace
}  // namespace bench
